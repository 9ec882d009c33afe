#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"

namespace App::Data::Google {

// The spreadsheet web service client of the importer. Its credential file is a JSON object:
// "endpoint" (the service's base address, "http://" or "https://") and "key" (the access key,
// sent as the request's "key" parameter and never logged).
class SheetsService {
public:
    using Rows = std::vector<std::vector<std::string>>;

    // The answer for a range; Values is missing when the range holds no values.
    struct ValueRange {
        std::string Range;
        std::optional<Rows> Values;
    };

    struct Credential {
        std::string Endpoint;
        std::string Key;
    };

    explicit SheetsService(Credential credential) : _credential(std::move(credential)) {}

    // Reads the credential file; a missing or malformed one throws ArgumentException.
    static Credential ReadCredential(const std::string& path);

    // The values of a range ("Sheet!A1:D10") of a spreadsheet, row by row, each cell as text;
    // none when the service answered with an empty body. A failed request or an answer that is
    // not a values document throws InvalidOperationException.
    Engine::Task<std::optional<ValueRange>> GetValues(std::string spreadsheetId, std::string range) const;

private:
    Credential _credential;
};

} // namespace App::Data::Google
