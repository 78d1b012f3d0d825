// The settings store while another program holds its lock (a copy stopped in the middle of a
// write, a backup tool, a copy frozen in a debugger): the game starts, plays on with its values in
// memory, says why, and writes them once the lock is free.

#include "host/Log.h"
#include "host/internal/Engine.h"
#include "host/internal/Store.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// An exclusive lock on FILE.lock through a file description of its own, as another program's.
class OtherProgramsLock {
public:
    explicit OtherProgramsLock(const fs::path& file) {
        fs::path lock = file;
        lock += ".lock";
        fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~OtherProgramsLock() { release(); }
    OtherProgramsLock(const OtherProgramsLock&) = delete;
    OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;
    void release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

private:
    int fd_ = -1;
};

std::map<std::string, int> onDisk(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in).get<std::map<std::string, int>>();
}

TEST(StoreLock, AHeldLockDelaysNothingForEverAndTheValuesAreWrittenOnceItIsFree) {
    const testkit::TempDir tmp("store-lock");
    const fs::path file = tmp.path() / "settings.json";
    std::ofstream(file) << R"({"music": 0})";
    host::Log log;
    OtherProgramsLock other(file);

    host::SettingsStore store(file, log); // returns after its bounded wait
    EXPECT_EQ(store.get("music"), 0) << "the file is read without the lock";
    EXPECT_EQ(store.saveProblem(), file.string() + " is held by another program; kept until it lets go")
        << store.saveProblem();
    store.set("families", 1);
    store.set("lock cave", 1);
    EXPECT_EQ(store.get("families"), 1);
    EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"music", 0}})) << "written under another's lock";
    store.checkWritable(); // the corner opening: still held, still said
    EXPECT_FALSE(store.saveProblem().empty());

    other.release();
    store.retryUnsaved();
    EXPECT_EQ(store.saveProblem(), "");
    EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"music", 0}, {"families", 1}, {"lock cave", 1}}));
    EXPECT_EQ(log.lines().size(), 2U) << "one line when the lock was found held, one when it came free";
}

// The engine looks once a second: what a child opened while the lock was held is on disk a second
// after it comes free, with no write of its own to carry it.
TEST(StoreLock, TheEngineWritesWhatWaitedASecondAfterTheLockComesFree) {
    const testkit::TempDir tmp("store-lock-engine");
    const fs::path file = tmp.path() / "settings.json";
    OtherProgramsLock other(file);
    host::EngineOptions options(testkit::fixtures() / "scenes", testkit::fixtures() / "assets");
    options.dataDir = tmp.path();
    host::Engine engine(options);
    engine.store().set("lock iglo", 1);
    EXPECT_FALSE(fs::exists(file));
    other.release();
    for (int i = 0; i < host::Engine::kFramesPerSecond; ++i) {
        engine.runFrame();
    }
    EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"lock iglo", 1}}));
}

// A run that ends while its values wait (the lock was held when they were set) writes them as it
// ends, once the lock is free: nothing a child opened is lost to a neighbour's lock.
TEST(StoreLock, WhatWaitedIsWrittenAsTheRunEnds) {
    const testkit::TempDir tmp("store-lock-end");
    const fs::path file = tmp.path() / "settings.json";
    host::Log log;
    {
        OtherProgramsLock other(file);
        host::SettingsStore store(file, log);
        store.set("lock cave", 1);
        other.release();
    }
    EXPECT_EQ(onDisk(file), (std::map<std::string, int>{{"lock cave", 1}}));
}

} // namespace
