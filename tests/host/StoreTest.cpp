// The settings store on real files in a scratch folder.

#include "host/internal/Store.h"
#include "host/Log.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StoreTest : public ::testing::Test {
protected:
    void write(const std::string& text) { std::ofstream(file) << text; }
    const testkit::TempDir tmp{"store"};
    const fs::path dir = tmp.path();
    const fs::path file = dir / "settings.json";
    host::Log log;
};

TEST_F(StoreTest, ValuesSurviveARestartAndMissingKeysReadZero) {
    {
        host::SettingsStore store(file, log);
        EXPECT_EQ(store.get("lock1"), 0);
        EXPECT_FALSE(store.has("lock1"));
        store.set("lock1", 1);
        store.set("Selection 1", -7);
    }
    // The first store is gone by now, so these values can only come from the file.
    host::SettingsStore again(file, log);
    EXPECT_EQ(again.get("lock1"), 1);
    EXPECT_EQ(again.get("Selection 1"), -7);
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
    // Starting without a file is normal and logs nothing, unlike a damaged one.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideNeverOverwritten) {
    // Text that is no JSON object is the file's damage.
    const std::string cases[] = {"{\"lock1\": 1", "[1, 2]", "7", "not json", ""};
    for (const auto& text : cases) {
        SCOPED_TRACE(text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        write(text);
        host::SettingsStore store(file, log);
        EXPECT_TRUE(store.all().empty());
        const fs::path aside = dir / "settings.json.damaged-1";
        ASSERT_TRUE(fs::exists(aside));
        std::ifstream in(aside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().back().find("damaged"), std::string::npos);
        store.set("lock2", 1);
        EXPECT_TRUE(fs::exists(aside)); // the new file does not replace the kept one
        EXPECT_EQ(host::SettingsStore(file, log).get("lock2"), 1);
    }
}

TEST_F(StoreTest, AValueThatIsNoWholeNumberIsThatEntrysDamageOnly) {
    // Anything but a whole number a 32-bit integer holds, however the JSON writes it, beside an
    // opened place: the place stays open, the file as it was is kept aside, the entry is named.
    const std::string bad[] = {
        "\"loud\"", "99999999999", "18446744073709551615", "2147483648", "-2147483649", "1.5", "1.0",
        "null",     "true",        "{\"a\": 1}",           "[1]"};
    for (const auto& value : bad) {
        SCOPED_TRACE(value);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string text = R"({"lock cave": 1, "volume": )" + value + "}";
        write(text);
        {
            host::SettingsStore store(file, log);
            EXPECT_EQ(store.all(), (std::map<std::string, int>{{"lock cave", 1}}));
            ASSERT_FALSE(log.lines().empty());
            EXPECT_NE(log.lines().back().find("\"volume\""), std::string::npos) << log.lines().back();
            store.set("lock iglo", 1);
        }
        std::ifstream in(dir / "settings.json.damaged-1");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
        // Restarted: both places open, and nothing more to set aside.
        const std::size_t logged = log.lines().size();
        const host::SettingsStore again(file, log);
        EXPECT_EQ(again.all(), (std::map<std::string, int>{{"lock cave", 1}, {"lock iglo", 1}}));
        EXPECT_EQ(log.lines().size(), logged);
        EXPECT_FALSE(fs::exists(dir / "settings.json.damaged-2"));
    }
    // A bad value under a key the game writes reads as absent till the game writes it.
    write(R"({"lock iglo": "yes", "lock cave": 1})");
    host::SettingsStore store(file, log);
    EXPECT_FALSE(store.has("lock iglo"));
    store.set("lock iglo", 1);
    EXPECT_EQ(host::SettingsStore(file, log).get("lock iglo"), 1);
}

TEST_F(StoreTest, TheEdgesOfA32BitIntegerAreKept) {
    write(R"({"top": 2147483647, "bottom": -2147483648, "zero": 0})");
    host::SettingsStore store(file, log);
    EXPECT_EQ(store.get("top"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(store.get("bottom"), -2147483647 - 1);
    EXPECT_TRUE(store.has("zero"));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoreTest, TwoStoresOnOneFileLoseNothingAndALeftTemporaryFileGoes) {
    host::SettingsStore a(file, log);
    host::SettingsStore b(file, log);
    write(R"({"from elsewhere": 3})");                            // a third writer, after both read the file
    std::ofstream(dir / "settings.json.tmp-dead12") << "{\"half"; // a writer killed half-way
    for (int i = 0; i < 20; ++i) {
        a.set("a" + std::to_string(i), i);
        b.set("b" + std::to_string(i), -i);
    }
    const host::SettingsStore c(file, log);
    // 20 entries from a, 20 from b and the one written from elsewhere. A store that saved only
    // what it remembered would drop the others' entries.
    EXPECT_EQ(c.all().size(), 41U);
    EXPECT_EQ(c.get("a19"), 19);
    EXPECT_EQ(c.get("b19"), -19);
    EXPECT_EQ(c.get("from elsewhere"), 3);
    EXPECT_EQ(b.all(), c.all()); // the last writer read the others' entries afresh
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.tmp")) << entry.path();
    }

    // Damage found while writing is handled as at the start: moved aside, the store goes on.
    write("garbage");
    // Store a still remembers earlier entries, but they do not come back: the file starts again
    // with just the new one.
    a.set("after", 1);
    EXPECT_TRUE(fs::exists(dir / "settings.json.damaged-1"));
    EXPECT_EQ(host::SettingsStore(file, log).all(), (std::map<std::string, int>{{"after", 1}}));
}

TEST_F(StoreTest, ASecondDamageIsKeptBesideTheFirst) {
    write("nonsense");
    { host::SettingsStore store(file, log); }
    write("more nonsense");
    { host::SettingsStore store(file, log); }
    EXPECT_TRUE(fs::exists(dir / "settings.json.damaged-1"));
    EXPECT_TRUE(fs::exists(dir / "settings.json.damaged-2"));
}

TEST_F(StoreTest, AfterWriteSeesTheWholeNewFileAndOnlyWhenTheWriteSucceeded) {
    host::SettingsStore store(file, log);
    std::vector<int> seen; // lock1 as a fresh reader of the file finds it, at each call
    // The callback opens its own store on the file, so the new content must already be in place
    // when it runs.
    store.afterWrite([&] { seen.push_back(host::SettingsStore(file, log).get("lock1")); });
    store.set("lock1", 1);
    store.set("lock1", 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    // A folder that is a plain file: nothing can be written there.
    write("{}");
    // The path treats the settings file as a folder, so the write must fail; set() then reports it
    // in the log and skips the callback.
    host::SettingsStore blocked(file / "settings.json", log);
    bool called = false;
    blocked.afterWrite([&] { called = true; });
    blocked.set("lock1", 1);
    EXPECT_FALSE(called);
    EXPECT_NE(log.lines().back().find("could not be written"), std::string::npos);
}

/// While it lives, no file of this process can grow past a few bytes: the disk as good as full
/// (the tests run as root, whom a read-only folder's mode does not stop).
class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &full);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN); // a write past it fails instead of killing us
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    void (*oldSignal_)(int) = nullptr;
};

std::map<std::string, int> onDisk(const fs::path& file) {
    host::Log quiet;
    return host::SettingsStore(file, quiet).all();
}

TEST_F(StoreTest, AStoreThatCannotWriteKeepsThisRunsValuesAndSaysWhy) {
    write(R"({"from before": 5})");
    host::SettingsStore store(file, log);
    {
        const FullDisk full;
        store.set("lock cave", 1); // a video opened the cave
        store.set("Selection 1", 2);
        EXPECT_EQ(store.get("lock cave"), 1) << "a later failed write dropped the earlier one";
        EXPECT_EQ(store.get("from before"), 5);
        EXPECT_NE(store.saveProblem().find("could not be written: File too large"), std::string::npos)
            << store.saveProblem();
        EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"from before", 5}}));
    }
    // Another program writes meanwhile; the next write that lands carries every value of this run.
    write(R"({"from before": 5, "elsewhere": 7})");
    store.set("families", 1);
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(
        onDisk(file),
        (std::map<std::string, int>{
            {"from before", 5}, {"elsewhere", 7}, {"lock cave", 1}, {"Selection 1", 2}, {"families", 1}}));

    // A folder that cannot be made (a plain file stands where it would be): in memory only, said so.
    host::SettingsStore nowhere(file / "data" / "settings.json", log);
    nowhere.set("lock iglo", 1);
    nowhere.set("lock cave", 1);
    EXPECT_EQ(nowhere.all(), (std::map<std::string, int>{{"lock cave", 1}, {"lock iglo", 1}}));
    EXPECT_NE(nowhere.saveProblem().find("could not be written: Not a directory"), std::string::npos)
        << nowhere.saveProblem();
}

TEST_F(StoreTest, ACopyKeptElsewhereThatIsRefusedIsSaidUntilOneIsTaken) {
    host::SettingsStore store(file, log);
    store.setKeepingProblem("the browser refused to store it");
    store.set("music", 0);
    EXPECT_EQ(store.saveProblem(), "the browser refused to store it") << "the file itself was written";
    // A write that fails says its own reason first.
    host::SettingsStore under(file / "data" / "settings.json", log);
    under.setKeepingProblem("the browser refused to store it");
    under.set("music", 0);
    EXPECT_NE(under.saveProblem().find("Not a directory"), std::string::npos) << under.saveProblem();
    store.setKeepingProblem("");
    EXPECT_EQ(store.saveProblem(), "");
}

TEST_F(StoreTest, AFileThatIsNoSettingsFileIsDamageAndNothingWaitsOnIt) {
    struct Kind {
        const char* what;
        void (*make)(const fs::path& file);
    };
    const Kind kinds[] = {
        {"a FIFO, which would wait for a writer",
         [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        {"a link to an endless device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f); }},
        {"a huge file",
         [](const fs::path& f) {
             std::ofstream(f) << "{";
             fs::resize_file(f, 64U << 20U);
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        kind.make(file);
        host::SettingsStore store(file, log);
        EXPECT_TRUE(store.all().empty());
        ASSERT_FALSE(log.lines().empty());
        EXPECT_NE(log.lines().back().find("is damaged"), std::string::npos) << log.lines().back();
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir / "settings.json.damaged-1")));
        store.set("lock1", 1);
        EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"lock1", 1}}));
        EXPECT_EQ(store.saveProblem(), "");
    }
}

TEST_F(StoreTest, ASymbolicLinkIsWrittenThroughNeverReplaced) {
    fs::create_directories(dir / "real");
    std::ofstream(dir / "real" / "kept.json") << R"({"lock1": 1})";
    fs::create_symlink("real/kept.json", file);
    host::SettingsStore store(file, log);
    EXPECT_EQ(store.get("lock1"), 1);
    store.set("lock2", 2);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
    EXPECT_EQ(onDisk(dir / "real" / "kept.json"), (std::map<std::string, int>{{"lock1", 1}, {"lock2", 2}}));
    EXPECT_EQ(store.saveProblem(), "");

    // A loop of links leads to no file: refused with a message, the values kept in memory.
    fs::remove(file);
    fs::create_symlink("settings.json", file);
    host::SettingsStore loop(file, log);
    loop.set("lock3", 3);
    EXPECT_EQ(loop.get("lock3"), 3);
    EXPECT_NE(loop.saveProblem().find("a link in a loop of links"), std::string::npos) << loop.saveProblem();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file)));
}

} // namespace
