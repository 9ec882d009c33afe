/*
 * Names the id strings of gun details as compile-time constants, so code can refer to a detail
 * without retyping its text. Each constant's name is identical to its string, which lets a search
 * for an id find both its uses and its definition.
 */
#pragma once

namespace Game::Meta {

// The ids of the built-in gun details: family, slot, rarity digit and name, serial number.
class WeaponDetailId {
public:
    // No instance can be made; the constants are reached through the class name alone.
    WeaponDetailId() = delete;

    // These are C strings, so == between two of them compares addresses, not text. Convert one
    // side to std::string or std::string_view before comparing.
    static constexpr const char* AR_Barrel_0Common_0 = "AR_Barrel_0Common_0";
    static constexpr const char* AR_Barrel_1Uncommon_0 = "AR_Barrel_1Uncommon_0";
    static constexpr const char* AR_Device_0Common_0 = "AR_Device_0Common_0";
    // The serial number tells apart details that share family, slot and rarity: the common AR
    // devices run 0, 1, 2, and the uncommon one starts again at 0.
    static constexpr const char* AR_Device_0Common_1 = "AR_Device_0Common_1";
    static constexpr const char* AR_Device_0Common_2 = "AR_Device_0Common_2";
    static constexpr const char* AR_Device_1Uncommon_0 = "AR_Device_1Uncommon_0";
    static constexpr const char* AR_Handle_0Common_0 = "AR_Handle_0Common_0";
    static constexpr const char* AR_Handle_1Uncommon_0 = "AR_Handle_1Uncommon_0";
    static constexpr const char* AR_Magazine_0Common_0 = "AR_Magazine_0Common_0";
    static constexpr const char* AR_Magazine_1Uncommon_0 = "AR_Magazine_1Uncommon_0";
    static constexpr const char* SMG_Barrel_0Common_0 = "SMG_Barrel_0Common_0";
    static constexpr const char* SMG_Barrel_1Uncommon_0 = "SMG_Barrel_1Uncommon_0";
    static constexpr const char* SMG_Device_0Common_0 = "SMG_Device_0Common_0";
    static constexpr const char* SMG_Device_0Common_1 = "SMG_Device_0Common_1";
    static constexpr const char* SMG_Device_0Common_2 = "SMG_Device_0Common_2";
    static constexpr const char* SMG_Device_1Uncommon_0 = "SMG_Device_1Uncommon_0";
    static constexpr const char* SMG_Handle_0Common_0 = "SMG_Handle_0Common_0";
    static constexpr const char* SMG_Handle_1Uncommon_0 = "SMG_Handle_1Uncommon_0";
    static constexpr const char* SMG_Magazine_0Common_0 = "SMG_Magazine_0Common_0";
    static constexpr const char* SMG_Magazine_1Uncommon_0 = "SMG_Magazine_1Uncommon_0";
    // The SG family has a smaller set than AR and SMG: two common devices instead of three, and a
    // common magazine only. Ids put together from parts may therefore name no constant here, for
    // example SG_Device_0Common_2.
    static constexpr const char* SG_Barrel_0Common_0 = "SG_Barrel_0Common_0";
    static constexpr const char* SG_Barrel_1Uncommon_0 = "SG_Barrel_1Uncommon_0";
    static constexpr const char* SG_Device_0Common_0 = "SG_Device_0Common_0";
    static constexpr const char* SG_Device_0Common_1 = "SG_Device_0Common_1";
    static constexpr const char* SG_Device_1Uncommon_0 = "SG_Device_1Uncommon_0";
    static constexpr const char* SG_Handle_0Common_0 = "SG_Handle_0Common_0";
    static constexpr const char* SG_Handle_1Uncommon_0 = "SG_Handle_1Uncommon_0";
    static constexpr const char* SG_Magazine_0Common_0 = "SG_Magazine_0Common_0";
};

} // namespace Game::Meta
