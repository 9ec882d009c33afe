/*
 * Runs the sheet importer against a local HTTP server and checks the requests it sends, the lines
 * it logs and the weapon records its parser fills. SetUp writes a credential file whose endpoint
 * is that server, and Import pumps the main loop until the download and the parsing are over. What
 * the server answers is held in plain fields that a test sets before it imports. The last two
 * tests need no server: they call the importer's constructor and the parser directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <httplib.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Http/HttpClient.h"
#include "Game/App/Data/Google/GoogleSheetsImporter.h"
#include "Game/App/Data/Google/WeaponConfigParser.h"
#include "Support/LocalHttpServer.h"
#include "Support/MainLoopPump.h"
#include "Support/TempFolder.h"

using namespace App::Data::Google;

namespace {

// Answers "/v4/spreadsheets/<id>/values/<range>?key=<key>" with the body set for the range.
class SheetsServer : public TestSupport::LocalHttpServer {
public:
    SheetsServer() {
        Routes().Get(R"(/v4/spreadsheets/([^/]+)/values/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
            // Noted before the status check, so refused requests are recorded too, as id, range
            // and key joined by spaces.
            requests.push_back(std::string(request.matches[1]) + " " + std::string(request.matches[2]) + " " +
                               request.get_param_value("key"));
            if (status != 200) {
                response.status = status;
                return;
            }
            response.set_content(body, "application/json");
        });
        // Comes after the route is set, so no request can arrive ahead of its handler.
        Listen();
    }
    // The handler reads the body and status while it serves a request, so they are to be set
    // between imports and not during one.
    std::string body;
    int status = 200;
    std::vector<std::string> requests;
};

class GoogleSheetsImporterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::AddSink(log);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the importer below reads it.
        std::ofstream(folder.File("credential.json")) << R"({"endpoint": ")" << server.Url("/") << R"(", "key": "k-123"})";
        importer = std::make_unique<GoogleSheetsImporter>(folder.File("credential.json"), "sheet id");
        settings = std::make_shared<GameSettings>();
        // Two blank records stand in the list beforehand, so an empty list after an import shows
        // that the old ones were dropped.
        settings->WeaponDataConfigs.resize(2);
    }
    void TearDown() override {
        // Requests still under way are waited for first, then the work they queued is run, and
        // only then does the log sink go, all while the fixture's members are alive.
        Engine::HttpClient::WaitForPendingRequests();
        Engine::MainLoopQueue::Main().Pump();
        Engine::Log::RemoveSink(log);
    }

    // Runs the import to its end; false when it ended with an exception.
    bool Import(const std::string& sheet) {
        auto task = importer->LoadGoogleSheets(sheet, std::make_shared<WeaponConfigParser>(settings));
        // The task needs the main loop to move on, so this thread pumps instead of blocking.
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(TestSupport::PumpUntil([&] { return task.IsDone(); }));
        if (!task.IsFaulted()) return true;
        try {
            // Asking a faulted task for its result rethrows its exception. Only
            // InvalidOperationException is caught; another type escapes and fails the test.
            task.Result();
        } catch (const Engine::InvalidOperationException& error) {
            failure = error.what();
        }
        return false;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries()) lines.push_back(entry.message);
        return lines;
    }

    TestSupport::TempFolder folder;
    SheetsServer server;
    std::shared_ptr<Engine::LogCapture> log = std::make_shared<Engine::LogCapture>();
    std::unique_ptr<GoogleSheetsImporter> importer;
    std::shared_ptr<GameSettings> settings;
    std::string failure;
};

// The floats are compared within a few rounding units, because values such as 0.8 have no exact
// binary form.
void ExpectRecord(const WeaponDataConfig& record, int level, float damage, float fireRate, float weight,
                  const std::string& description) {
    EXPECT_EQ(record.Level, level);
    EXPECT_FLOAT_EQ(record.Damage, damage);
    EXPECT_FLOAT_EQ(record.FireRate, fireRate);
    EXPECT_FLOAT_EQ(record.Weight, weight);
    EXPECT_EQ(record.Description, description);
}

} // namespace

// The cells mix decimal comma, decimal point and a bare JSON number: "12,5" becomes 12.5 and 20 is
// passed on as the text "20". The second row is one cell short, so its Weight is never parsed and
// stays 0.
TEST_F(GoogleSheetsImporterTest, EveryCellBelowTheHeadersReachesTheParserWithItsHeader) {
    server.body = R"({"range": "Weapons!A1:D10", "majorDimension": "ROWS", "values": [
        ["Level", "Damage", "FireRate", "Weight"],
        ["3", "12,5", "0.8", "2"],
        ["4", 20, "1,25"]]})";
    ASSERT_TRUE(Import("Weapons"));

    // The test gives only the sheet's name; the importer adds the cell range, and the space in the
    // id survives the trip through the URL.
    EXPECT_EQ(server.requests, std::vector<std::string>{"sheet id Weapons!A1:D10 k-123"});
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Starting download sheet Weapons...", "Finished download sheet Weapons!",
                           "Header = Level, cell = 3", "Header = Damage, cell = 12,5", "Header = FireRate, cell = 0.8",
                           "Header = Weight, cell = 2", "Header = Level, cell = 4", "Header = Damage, cell = 20",
                           "Header = FireRate, cell = 1,25"}));
    ASSERT_EQ(settings->WeaponDataConfigs.size(), 2u); // the parser started a new list
    ExpectRecord(settings->WeaponDataConfigs[0], 3, 12.5f, 0.8f, 2.0f, "");
    ExpectRecord(settings->WeaponDataConfigs[1], 4, 20.0f, 1.25f, 0.0f, "");
}

TEST_F(GoogleSheetsImporterTest, AnswersWithoutDataRowsEndTheImportWithANote) {
    struct Case {
        const char* body;
        const char* note;
    };
    // A lone header row and an answer with no "values" share one note, while an empty body has its
    // own. All three count as a successful import.
    for (const Case& c : {Case{R"({"values": [["Level", "Damage"]]})", "Нет данных."},
                          Case{R"({"range": "Weapons!A1:D10"})", "Нет данных."}, Case{"", "Response is empty!"}}) {
        // The log belongs to the fixture and would otherwise still hold the lines of the previous
        // case.
        log->Clear();
        server.body = c.body;
        ASSERT_TRUE(Import("Weapons")) << c.body;
        EXPECT_EQ(Lines(), (std::vector<std::string>{"Starting download sheet Weapons...",
                                                     "Finished download sheet Weapons!", c.note}))
            << c.body;
        EXPECT_TRUE(settings->WeaponDataConfigs.empty());
    }
}

TEST_F(GoogleSheetsImporterTest, AFailedDownloadIsPrintedAndEndsTheImportWithItsError) {
    // The first pass is refused by its status; the second has a good status but a body that is not
    // JSON.
    for (int status : {403, 200}) {
        server.status = status;
        server.body = "<html>not the values</html>";
        // Import overwrites this only on failure, so an old message must not pass for a new one.
        failure.clear();
        testing::internal::CaptureStdout();
        EXPECT_FALSE(Import("Weapons"));
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(failure.empty());
        EXPECT_EQ(printed, failure + "\n");
        EXPECT_EQ(printed.find("k-123"), std::string::npos); // the key is never written out
    }
    // Holds the message of the last pass, so this checks the unreadable body and not the 403.
    EXPECT_NE(failure.find("Weapons!A1:D10"), std::string::npos);
    for (const auto& line : Lines()) {
        EXPECT_EQ(line.find("Finished download"), std::string::npos);
        EXPECT_EQ(line.find("k-123"), std::string::npos);
    }
}

TEST(GoogleSheetsCredential, AMissingOrMalformedFileIsRefused) {
    TestSupport::TempFolder folder;
    EXPECT_THROW(GoogleSheetsImporter(folder.File("absent.json"), "id"), Engine::ArgumentException);
    // This file is valid JSON but has no "key", and the constructor itself refuses it, before any
    // request.
    std::ofstream(folder.File("bad.json")) << R"({"endpoint": "http://127.0.0.1"})";
    EXPECT_THROW(GoogleSheetsImporter(folder.File("bad.json"), "id"), Engine::ArgumentException);
}

// A Level cell opens a record and later cells go to the newest one. Header names are
// case-sensitive: "level" opens nothing, so 600 still lands in record 2. "Ammo" changes no checked
// field, spaces around a number are dropped, and the comma in a description stays.
TEST(WeaponConfigParser, LevelCellsStartRecordsThatTheNextCellsFill) {
    auto log = std::make_shared<Engine::LogCapture>();
    Engine::Log::AddSink(log);
    auto settings = std::make_shared<GameSettings>();
    WeaponConfigParser parser(settings);
    const std::vector<std::pair<const char*, const char*>> cells = {
        {"Damage", "5"},          // before any level: skipped
        {"Level", "1"},           {"Damage", " 7,5 "}, {"Ammo", "30"}, {"Description", "Old, but gold"},
        {"Level", "+2"},          {"Weight", "-1.5"},  {"level", "9"}, {"FireRate", "600"}};
    for (const auto& [header, cell] : cells) parser.Parse(header, cell);
    Engine::Log::RemoveSink(log);

    ASSERT_EQ(settings->WeaponDataConfigs.size(), 2u);
    ExpectRecord(settings->WeaponDataConfigs[0], 1, 7.5f, 0.0f, 0.0f, "Old, but gold");
    ExpectRecord(settings->WeaponDataConfigs[1], 2, 0.0f, 600.0f, -1.5f, "");
    ASSERT_EQ(log->Entries().size(), 1u);
    EXPECT_EQ(log->Entries()[0].level, Engine::LogLevel::Warning);

    // In turn: a level that isn't whole, an empty one, a number with two commas, and a word.
    for (const auto& [header, cell] : std::vector<std::pair<const char*, const char*>>{
             {"Level", "3.5"}, {"Level", ""}, {"Damage", "12,5,1"}, {"Weight", "heavy"}})
        EXPECT_THROW(parser.Parse(header, cell), Engine::ArgumentException) << header << " " << cell;
    // The two bad Level cells threw without leaving a half-made record behind.
    EXPECT_EQ(settings->WeaponDataConfigs.size(), 2u);
}
