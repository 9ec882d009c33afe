#pragma once

#include "Engine/Core/Component.h"

// Carries an enemy's navigation agent across off-mesh links.
class AgentLinkMover : public Engine::Component {};
