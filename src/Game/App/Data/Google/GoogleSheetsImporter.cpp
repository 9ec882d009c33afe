/*
 * Downloads one sheet's range through SheetsService and feeds the cells below the header row to a
 * parser, row by row and left to right. That order matters to WeaponConfigParser, where a "Level"
 * cell opens the record that the following cells fill.
 */
#include "Game/App/Data/Google/GoogleSheetsImporter.h"

#include <exception>
#include <iostream>
#include <optional>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Game/Utils/P.h"

namespace App::Data::Google {

GoogleSheetsImporter::GoogleSheetsImporter(const std::string& credentialPath, std::string sheetId)
    : _sheetsService(SheetsService::ReadCredential(credentialPath)), _sheetId(std::move(sheetId)) {}

Engine::Task<> GoogleSheetsImporter::LoadGoogleSheets(std::string sheetName, std::shared_ptr<IGoogleSheetParser> parser) {
    if (!parser) throw Engine::ArgumentNullException("parser");
    Game::P::Log("Starting download sheet " + sheetName + "...");

    std::optional<SheetsService::ValueRange> response;
    try {
        response = co_await _sheetsService.GetValues(_sheetId, sheetName + RANGE);
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        throw;
    }

    Game::P::Log("Finished download sheet " + sheetName + "!");
    if (!response) {
        Game::P::Log("Response is empty!");
        co_return;
    }
    // One row is only the header, so nothing is left to parse.
    if (!response->Values || response->Values->size() <= 1) {
        Game::P::Log("Нет данных.");
        co_return;
    }

    const auto& rows = *response->Values;
    const auto& headers = rows.front();
    for (std::size_t row = 1; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            // A cell beyond the header row's last cell has no header.
            const std::string& header = column < headers.size() ? headers[column] : std::string();
            const std::string& cell = rows[row][column];
            Game::P::Log(fmt::format("Header = {0}, cell = {1}", header, cell));
            // With the rows {Level, Damage} and {3, 12} the calls are Parse("Level", "3") and then
            // Parse("Damage", "12"). An exception from the parser stops the import here, and the
            // cells before it stay applied.
            parser->Parse(header, cell);
        }
    }
}

} // namespace App::Data::Google
