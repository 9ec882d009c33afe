/*
 * Reads the service credential from a JSON file and fetches a range of cells over HTTP, turning
 * the JSON answer into rows of text. ReadCredential supplies the Credential that GetValues later
 * builds its address from. Both parse without JSON exceptions and check the document's shape
 * themselves, so callers see engine exceptions instead.
 */
#include "Game/App/Data/Google/SheetsService.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Core/Exceptions.h"
#include "Engine/Http/HttpClient.h"
#include "Engine/Tasks/Awaitables.h"

namespace App::Data::Google {
namespace {

// Percent-encoding of a path segment or query value: everything but the unreserved characters.
std::string Encode(std::string_view text) {
    std::string out;
    // The unsigned type keeps UTF-8 bytes above 127 positive, which std::isalnum requires and
    // which keeps the hex form at two digits. "Sheet!A1:D10" becomes "Sheet%21A1%3AD10".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string CellText(const nlohmann::json& cell) { return cell.is_string() ? cell.get<std::string>() : cell.dump(); }

} // namespace

SheetsService::Credential SheetsService::ReadCredential(const std::string& path) {
    std::string text;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw Engine::ArgumentException("The credential file " + path + " cannot be read");
        std::ostringstream content;
        content << file.rdbuf();
        text = content.str();
    }
    // With exceptions off, malformed text gives a discarded value, which fails the is_object test
    // below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // The order of the tests matters: operator[] on a const object requires the key to exist.
    if (!document.is_object() || !document.contains("endpoint") || !document["endpoint"].is_string() ||
        !document.contains("key") || !document["key"].is_string())
        throw Engine::ArgumentException("The credential file " + path +
                                        " is not a JSON object with the texts \"endpoint\" and \"key\"");
    // Trailing slashes are dropped because GetValues appends a path that begins with one.
    Credential credential{document["endpoint"].get<std::string>(), document["key"].get<std::string>()};
    while (!credential.Endpoint.empty() && credential.Endpoint.back() == '/') credential.Endpoint.pop_back();
    return credential;
}

// The texts are taken by value so that they live in the coroutine's frame while the request is
// pending.
Engine::Task<std::optional<SheetsService::ValueRange>> SheetsService::GetValues(std::string spreadsheetId,
                                                                                std::string range) const {
    const std::string url = _credential.Endpoint + "/v4/spreadsheets/" + Encode(spreadsheetId) + "/values/" +
                            Encode(range) + "?key=" + Encode(_credential.Key);
    const Engine::HttpResponse response = co_await Engine::HttpClient::Get(url);
    if (response.Result != Engine::HttpResultKind::Success)
        throw Engine::InvalidOperationException("The values of " + range + " could not be fetched: " +
                                                std::string(Engine::ToString(response.Result)) + ", " + response.Error);
    if (response.Body.empty()) co_return std::nullopt;

    const nlohmann::json document = nlohmann::json::parse(response.Body, nullptr, false);
    // A JSON null counts as no answer, like an empty body; text that does not parse is not null
    // and fails the next test.
    if (document.is_null()) co_return std::nullopt;
    if (!document.is_object()) throw Engine::InvalidOperationException("The answer for " + range + " is not a values document");
    ValueRange answer;
    if (auto found = document.find("range"); found != document.end() && found->is_string()) answer.Range = found->get<std::string>();
    if (auto values = document.find("values"); values != document.end() && !values->is_null()) {
        if (!values->is_array()) throw Engine::InvalidOperationException("The values of " + range + " are not rows");
        Rows rows;
        for (const auto& row : *values) {
            auto& cells = rows.emplace_back();
            // A row that is not an array stays in the list as an empty one, so later rows keep
            // their positions.
            if (!row.is_array()) continue;
            for (const auto& cell : row) cells.push_back(CellText(cell));
        }
        answer.Values = std::move(rows);
    }
    co_return answer;
}

} // namespace App::Data::Google
