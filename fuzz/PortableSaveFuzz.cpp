// A portable save file as it may arrive from another machine: refused whole, naming each fault, with nothing of the
// game changed; or taken, and then the game it replaced is kept.
#include <fstream>
#include <sstream>

#include "core/DataService.h"
#include "core/PortableSave.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Application.h"
#include "platform/storage/Stores.h"

namespace fs = std::filesystem;

namespace {

struct Game {
    fs::path dir;
    DataService* words = nullptr;
    DataService* dictionary = nullptr;
    Game() : dir(wlfuzz::Fresh()) {
        wl::Application::SetDataPath(WL_FUZZ_DATA_DIR);
        wl::Application::SetPersistentDataPath(dir.string());
        wl::Stores::Open(dir);
        words = new DataService("WordLevel.db", false);  // kept for the whole run: deploying is slow
        dictionary = new DataService("Dictionary.db", false);
        if (!words->isOpen() || !dictionary->isOpen()) std::abort();
        wl::Stores::Settings().SetInt("TotalCoins", 120);
        wl::Stores::Settings().Flush();
    }
};

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    const fs::path file = game.dir / "incoming" / "save.json";
    wlfuzz::WriteFile(file, wlfuzz::Text(data, size));
    const std::string before = Read(game.dir / wl::Stores::SettingsFileName);

    const PortableSave::Result result = PortableSave::Import(file, *game.words, *game.dictionary);
    if (!result.ok) {
        WL_FUZZ_CHECK(!result.message.empty(), "a refusal says so");
        WL_FUZZ_CHECK(Read(game.dir / wl::Stores::SettingsFileName) == before, "a refused save changes nothing");
    } else {
        WL_FUZZ_CHECK(!result.backup.empty() && fs::exists(result.backup), "the replaced game is kept");
        // What was taken exports again.
        WL_FUZZ_CHECK(PortableSave::Export(game.dir / "out.json", *game.words, *game.dictionary).ok,
                      "a taken save exports");
    }
    std::error_code ec;
    fs::remove_all(PortableSave::SavesFolder(), ec);  // the backups of a long run
    return 0;
}
