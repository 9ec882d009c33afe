#pragma once

#include <memory>
#include <string>

#include "Engine/Tasks/Task.h"
#include "Game/App/Data/Google/IGoogleSheetParser.h"
#include "Game/App/Data/Google/SheetsService.h"

namespace App::Data::Google {

// A development tool: downloads the range "<sheet>!A1:D10" of a spreadsheet and hands every cell
// below the header row to a parser with its column's header. Nothing in the game runs it.
class GoogleSheetsImporter {
public:
    static constexpr const char* RANGE = "!A1:D10";

    // Reads the service credential from the file (see SheetsService); a missing or malformed one
    // throws ArgumentException.
    GoogleSheetsImporter(const std::string& credentialPath, std::string sheetId);

    // A failed download is written to standard output and ends the operation with its exception.
    // The importer must outlive the operation.
    Engine::Task<> LoadGoogleSheets(std::string sheetName, std::shared_ptr<IGoogleSheetParser> parser);

private:
    SheetsService _sheetsService;
    std::string _sheetId;
};

} // namespace App::Data::Google
