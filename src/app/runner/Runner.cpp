/*
 * Plays a scenario, a text of one command per line, against an engine, writing answers to one
 * stream and the error that ends the run to another. Runner::run reads a line, Impl::runLine
 * splits it into words and finds the command in a table, and the handler there drives the engine's
 * input, adverts, gate or frames. The first command that needs a running game loads the first
 * scene, so setup commands can come before it. Simulated time passes in step and nowhere else
 * here, so the other commands all act between two frames. Bad input at any depth throws BadLine,
 * which run alone catches and turns into exit code 2.
 */
#include "app/runner/Runner.h"

#include "app/runner/Print.h"
#include "host/Fault.h"
#include "host/internal/AdSdk.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

namespace app {

namespace {

/// A bad line of the scenario: stops the run with `FILE:LINE: message`.
struct BadLine {
    // Without the file and line number: Runner::run puts those in front when it catches this.
    std::string message;
};

/// A token of the line as a message quotes it: at most a few dozen bytes, control bytes as `\xNN`.
std::string excerpt(std::string_view token) {
    // A 41-byte token shows its first 40 bytes and then "... (41 bytes)", so a huge token cannot
    // flood the message.
    constexpr std::size_t kShown = 40;
    std::string out;
    for (const char c : token.substr(0, kShown)) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control bytes below. As unsigned they fail it and are copied unchanged, so UTF-8 text
        // stays readable unless the cut at 40 bytes splits a character.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[u >> 4U], kHex[u & 15U]};
        } else {
            out += c;
        }
    }
    if (token.size() > kShown) {
        out += "... (" + std::to_string(token.size()) + " bytes)";
    }
    return out;
}

/// A number a line takes, and the range it must lie in.
struct Bound {
    const char* what; ///< as the message names it
    double min;
    double max;
    bool whole; ///< a whole number, written in digits only
    const char* unit;
};

/// Every number a scenario line takes, with its bounds: one row each, refused as
/// `WHAT takes ... from MIN to MAX UNIT, not 'TOKEN'`. A step is at most an hour of play (some
/// 20 s of the runner's time; a longer wait is several steps), a point lies within the reach of
/// positions, a finger's number is a counter, and at most twenty fingers are down at once.
constexpr Bound kStepSeconds{"step", 0, 3600, false, "seconds"};
constexpr Bound kAdsDelay{"ads delay", 0, 3600, false, "seconds"};
constexpr Bound kPointX{"X", -100'000, 100'000, false, "pixels"};
constexpr Bound kPointY{"Y", -100'000, 100'000, false, "pixels"};
constexpr Bound kFingerNumber{"finger", 1, 1'000'000'000, true, ""};
constexpr Bound kGateSeed{"gate seed", 0, 4'294'967'295.0, true, ""};
constexpr std::size_t kMaxFingersDown = 20;

// The stream's default of 6 digits would show the highest gate seed as 4.29497e+09. With 12 it
// reads 4294967295, and a whole bound such as 3600 still prints without decimals.
std::string boundText(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// Splits at any run of whitespace, which also drops the carriage return of a file with CRLF line
// ends.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// Words FROM up to but not including TO, with one space between them. This is how a path with
// spaces is put together again; a run of several spaces in the scenario comes back as one.
std::string join(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        s += (i > from ? " " : "") + w[i];
    }
    return s;
}

// Tells whether a word can be a coordinate, without judging its range. "inf" and "nan" count as no
// number here and so can end a path, while 1e9 counts as one and is refused later by need.
std::optional<double> parseNumber(const std::string& w) {
    char* end = nullptr;
    const double v = std::strtod(w.c_str(), &end);
    if (end == w.c_str() || *end != '\0' || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

/// W as the number BOUND describes, or a bad line naming the range.
double need(const std::string& w, const Bound& bound) {
    // Builds the error and leaves the throw to the caller. For "finger 0 up" it reads: finger
    // takes a whole number from 1 to 1000000000, not '0'.
    const auto refuse = [&] {
        std::string range = std::string(bound.whole ? " a whole number" : "") + " from " +
                            boundText(bound.min) + " to " + boundText(bound.max);
        if (*bound.unit != '\0') {
            range += std::string(" ") + bound.unit;
        }
        return BadLine{std::string(bound.what) + " takes" + range + ", not '" + excerpt(w) + "'"};
    };
    double v = 0;
    if (bound.whole) {
        std::uint64_t n = 0;
        // Reading into an unsigned type refuses a sign, and the test of the end pointer refuses
        // what follows the digits, so "-1", "+1", "1.0" and "1e3" all fail. A number too big for
        // 64 bits comes back as an error too.
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), n);
        if (error != std::errc{} || end != w.data() + w.size()) {
            throw refuse();
        }
        // A double holds whole numbers exactly up to 2^53, far above the largest bound in use, so
        // rounding cannot bring a number back into range.
        v = static_cast<double>(n);
    } else if (char* end = nullptr; v = std::strtod(w.c_str(), &end), end != w.c_str() && *end == '\0') {
        // NaN has to be caught here: it compares false with both bounds and would pass the range
        // check below.
        if (!std::isfinite(v)) {
            throw refuse(); // a number past any range (written with hundreds of digits, or "inf")
        }
    } else {
        throw BadLine{std::string(bound.what) + " must be a number, not '" + excerpt(w) + "'"};
    }
    if (v < bound.min || v > bound.max) {
        throw refuse();
    }
    return v;
}

/// Splits `PATH X Y [X Y ...]`: the trailing numbers in pairs, the words before them the path.
std::pair<std::string, std::vector<host::Vec2>> pathAndPoints(const std::vector<std::string>& w,
                                                              std::size_t minPoints, std::size_t maxPoints) {
    std::size_t end = w.size();
    // Stopping at 1 keeps the command word out of the path and the points.
    while (end > 1 && parseNumber(w[end - 1])) {
        --end;
    }
    std::size_t count = w.size() - end;
    // For "drag Box 7 20 30" the loop above takes three numbers. The first goes back to the path,
    // giving the path "Box 7" and the point (20, 30). A path ending in two numeric words cannot be
    // told from a path and a point, so there both words count as coordinates.
    if (count % 2 == 1) {
        ++end; // the path's last word looked like a number; keep the points paired
        --count;
    }
    if (end <= 1) {
        throw BadLine{w[0] + " needs an object path"};
    }
    const std::size_t points = count / 2;
    if (points < minPoints || points > maxPoints) {
        throw BadLine{w[0] + (maxPoints == 1 ? " needs PATH X Y" : " needs PATH X Y [X Y ...]")};
    }
    std::vector<host::Vec2> pts;
    for (std::size_t i = end; i < w.size(); i += 2) {
        pts.push_back({need(w[i], kPointX), need(w[i + 1], kPointY)});
    }
    return {join(w, 1, end), pts};
}

/// HH:MM:SS, each field one or two digits within a day; nothing for anything else.
std::optional<host::TimeOfDay> timeOfDay(const std::string& w) {
    int fields[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        std::size_t digits = 0;
        // Reads up to three digits, one more than is allowed, so that a field such as "007" is
        // seen as too long and refused below.
        for (; at < w.size() && w[at] >= '0' && w[at] <= '9' && digits < 3; ++at, ++digits) {
            fields[i] = fields[i] * 10 + (w[at] - '0');
        }
        // The test for the colon also steps over it, and just for the first two fields. "7:05:09"
        // gives 7, 5 and 9; a missing colon or an empty field gives nothing.
        if (digits == 0 || digits > 2 || (i < 2 && (at >= w.size() || w[at++] != ':'))) {
            return std::nullopt;
        }
    }
    if (at != w.size() || fields[0] > 23 || fields[1] > 59 || fields[2] > 59) {
        return std::nullopt;
    }
    return host::TimeOfDay{fields[0], fields[1], fields[2]};
}

// The words from FROM on as points. FROM must not lie past the end of W, since the subtraction is
// unsigned; the word counts in the command table see to that. At least MINPOINTS points come back,
// so callers may take the first without looking.
std::vector<host::Vec2> points(const std::vector<std::string>& w, std::size_t from, std::size_t minPoints) {
    if ((w.size() - from) % 2 != 0 || (w.size() - from) / 2 < minPoints) {
        throw BadLine{w[0] + " needs X Y pairs"};
    }
    std::vector<host::Vec2> pts;
    for (std::size_t i = from; i < w.size(); i += 2) {
        pts.push_back({need(w[i], kPointX), need(w[i + 1], kPointY)});
    }
    return pts;
}

} // namespace

// The state of one run of a script. The handlers in the table hold a pointer to this object, so it
// must stay where it was built; Runner::run keeps it as a local for the whole script.
struct Runner::Impl {
    Runner& runner;
    host::Engine& engine;
    std::ostream& out;
    // Set once a scene load was asked for, by start or by the load command. Until then the first
    // line that is not a setup command loads the first scene.
    bool started = false;
    // Shared by drag, grab, swipe and finger and never counted back, so a new press cannot be
    // mixed up with a pointer that is still down.
    int nextPointer = 1;
    // An entry lives from the finger's down to its up, so the size of the map is the number of
    // fingers down.
    std::map<std::string, int> fingers; ///< `finger N`: the pointer it drives

    using Handler = std::function<void(const std::vector<std::string>&)>;
    struct Command {
        bool setup;           ///< may come before the game starts, without starting it
        std::size_t minWords; ///< including the command itself
        // Commands that take a path or a scene name leave this open, because such names may have
        // spaces in them.
        std::size_t maxWords; ///< 0: any
        std::string usage;
        Handler run;
    };
    std::map<std::string, Command> commands;

    // Throws where there is no such object, so a handler can use the result without a check.
    host::Object& object(const std::string& path) {
        if (auto* o = engine.find(path)) {
            return *o;
        }
        throw BadLine{"no object '" + excerpt(path) + "'"};
    }

    // Turns a failed scene load that the engine has noted into a bad line, so it is reported at
    // the scenario line that led to it.
    void checkLoad() {
        if (auto e = engine.takeLoadError()) {
            throw BadLine{*e};
        }
    }

    void start() {
        if (started) {
            return;
        }
        started = true;
        std::string first;
        try {
            first = engine.loader().firstScene();
        } catch (const host::LoadError& e) {
            // run catches nothing but BadLine, so the loader's own exception has to be changed
            // into one here.
            throw BadLine{e.what()};
        }
        engine.loadScene(first);
        checkLoad();
    }

    void step(double seconds) {
        // A second limit, set by whoever owns the runner, on top of the fixed one in kStepSeconds.
        // It is tested before the first frame, so a refused step leaves the game as it was.
        if (seconds > runner.maxStepSeconds) {
            std::ostringstream limit;
            limit << "step is limited to " << runner.maxStepSeconds << " seconds here";
            throw BadLine{limit.str()};
        }
        // Part of a frame counts as a whole one, and the small subtraction keeps a rounding error
        // from adding another. At 60 frames a second, 0.016666667 s is 1.00000002 frames and runs
        // 1, not 2; 0.01 s is 0.6 and also runs 1; 0 runs none.
        const auto frames =
            static_cast<long long>(std::ceil(seconds * host::Engine::kFramesPerSecond - 1e-6));
        for (long long i = 0; i < frames; ++i) {
            engine.runFrame();
            if (runner.onFrame) {
                runner.onFrame();
            }
            // Asked after every frame, because a scene may be loaded during play. The step then
            // ends at the frame that failed instead of running on.
            checkLoad();
        }
    }

    // The pointer that holds the object at PATH, as the engine's input knows it. This is how move
    // and release find the pointer of an earlier grab without the scenario giving it a number.
    int heldPointer(const std::string& path) {
        const int p = engine.input().pointerHolding(object(path));
        if (p < 0) {
            throw BadLine{"'" + excerpt(path) + "' is not held (grab it first)"};
        }
        return p;
    }

    /// `finger N down X Y`, `finger N move X Y`, `finger N up`: one pointer through the hit tests,
    /// event by event, so that time may pass while it is down.
    void finger(const std::vector<std::string>& w) {
        const std::string& n = w[1];
        const std::string& what = w[2];
        // Called for its check alone: the map below is keyed by the word itself, not by the
        // number.
        need(n, kFingerNumber);
        if (what == "down" && w.size() == 5) {
            // Comes before the limit on fingers, so with twenty down, one of them can still go
            // down again: its old pointer is lifted and its place is free.
            if (const auto it = fingers.find(n); it != fingers.end()) {
                engine.input().pointerUp(it->second); // a down never seen to come up
                fingers.erase(it);
            }
            if (fingers.size() >= kMaxFingersDown) {
                throw BadLine{"at most " + std::to_string(kMaxFingersDown) + " fingers are down at once"};
            }
            const int p = nextPointer++;
            fingers[n] = p;
            engine.input().pointerDown(p, points(w, 3, 1)[0]);
            return;
        }
        // Lets through move with a point and up without one. All else ends here, also a down with
        // the wrong number of words, which did not match above.
        if ((what != "move" || w.size() != 5) && (what != "up" || w.size() != 3)) {
            throw BadLine{"usage: " + commands.at("finger").usage};
        }
        const auto it = fingers.find(n);
        if (it == fingers.end()) {
            throw BadLine{"finger " + excerpt(n) + " is not down"};
        }
        if (what == "move") {
            engine.input().pointerMove(it->second, points(w, 3, 1)[0]);
        } else {
            engine.input().pointerUp(it->second);
            fingers.erase(it);
        }
    }

    explicit Impl(Runner& r, host::Engine& e, std::ostream& o) : runner(r), engine(e), out(o) {
        // Looks for the simulated platform when a command needs it, not when the table is built,
        // so a scenario without network or clock lines also runs on a real platform. The handlers
        // hold copies of this function, as they outlive the constructor.
        auto platform = [this]() -> host::HeadlessPlatform& {
            if (auto* p = engine.headlessPlatform()) {
                return *p;
            }
            throw BadLine{"this run has a real platform: network and clock cannot be simulated"};
        };
        commands = {
            {"load",
             {false, 2, 0, "load SCENE",
              [this](const auto& w) {
                  // Marks the game as started without calling start, so the scene named here is
                  // the first one loaded.
                  started = true;
                  engine.loadScene(join(w, 1, w.size()));
                  checkLoad();
              }}},
            {"press",
             {false, 2, 0, "press PATH",
              [this](const auto& w) { engine.input().press(object(join(w, 1, w.size()))); }}},
            {"call",
             {false, 4, 0, "call PATH CLASS METHOD",
              [this](const auto& w) {
                  // Class and method are the last two words and all before them is the path: "call
                  // Big Box Lid open" looks for "Big Box". The four words the table asks for leave
                  // at least one for the path.
                  auto& o = object(join(w, 1, w.size() - 2));
                  const std::string& cls = w[w.size() - 2];
                  const std::string& method = w[w.size() - 1];
                  auto* s = o.findScript(cls);
                  if (s == nullptr) {
                      throw BadLine{"'" + excerpt(o.path()) + "' has no script " + excerpt(cls)};
                  }
                  if (!engine.callMethod(*s, method)) {
                      throw BadLine{excerpt(cls) + " has no method " + excerpt(method)};
                  }
              }}},
            {"drag",
             {false, 4, 0, "drag PATH X Y [X Y ...]",
              [this](const auto& w) {
                  auto [path, pts] = pathAndPoints(w, 1, SIZE_MAX);
                  auto& o = object(path);
                  const int p = nextPointer++;
                  // The object is named, so the drag begins on it directly, while swipe and finger
                  // put a pointer down at a screen point. No frame runs between the start and the
                  // lift.
                  engine.input().beginDrag(p, o, pts.front());
                  for (const auto& pt : pts) {
                      engine.input().pointerMove(p, pt);
                  }
                  engine.input().pointerUp(p);
              }}},
            {"grab",
             {false, 4, 0, "grab PATH X Y",
              [this](const auto& w) {
                  auto [path, pts] = pathAndPoints(w, 1, 1);
                  auto& o = object(path);
                  // Lets go of a hold from before, so that the object does not end up with two
                  // pointers and heldPointer has one to find.
                  if (const int held = engine.input().pointerHolding(o); held >= 0) {
                      engine.input().pointerUp(held);
                  }
                  // The pointer stays down after the line ends, so that step lines can run while
                  // the object is held; release lifts it.
                  const int p = nextPointer++;
                  if (engine.input().beginDrag(p, o, pts[0])) {
                      engine.input().pointerMove(p, pts[0]);
                  }
              }}},
            {"move",
             {false, 4, 0, "move PATH X Y",
              [this](const auto& w) {
                  auto [path, pts] = pathAndPoints(w, 1, 1);
                  engine.input().pointerMove(heldPointer(path), pts[0]);
              }}},
            {"release",
             {false, 2, 0, "release PATH",
              [this](const auto& w) { engine.input().pointerUp(heldPointer(join(w, 1, w.size()))); }}},
            {"tap",
             {false, 3, 3, "tap X Y", [this](const auto& w) { engine.input().tap(points(w, 1, 1)[0]); }}},
            {"swipe",
             {false, 5, 0, "swipe X Y X Y [X Y ...]",
              [this](const auto& w) {
                  auto pts = points(w, 1, 2);
                  const int p = nextPointer++;
                  engine.input().pointerDown(p, pts.front());
                  // Starts at the second point, as the pointer went down on the first.
                  for (std::size_t i = 1; i < pts.size(); ++i) {
                      engine.input().pointerMove(p, pts[i]);
                  }
                  engine.input().pointerUp(p);
              }}},
            {"finger",
             {false, 3, 5, "finger N down X Y | finger N move X Y | finger N up",
              [this](const auto& w) { finger(w); }}},
            {"step",
             {false, 2, 2, "step SECONDS", [this](const auto& w) { step(need(w[1], kStepSeconds)); }}},
            {"back", {false, 1, 1, "back", [this](const auto&) { engine.input().back(); }}},
            {"pause", {false, 1, 1, "pause", [this](const auto&) { engine.setPaused(true); }}},
            {"resume", {false, 1, 1, "resume", [this](const auto&) { engine.setPaused(false); }}},
            {"network",
             {true, 2, 2, "network on|off",
              [platform](const auto& w) {
                  if (w[1] != "on" && w[1] != "off") {
                      throw BadLine{"network takes on or off"};
                  }
                  platform().network = w[1] == "on";
              }}},
            {"clock",
             {true, 2, 2, "clock HH:MM:SS",
              [platform](const auto& w) {
                  const auto time = timeOfDay(w[1]);
                  if (!time) {
                      throw BadLine{"clock takes a time of day HH:MM:SS, not '" + excerpt(w[1]) + "'"};
                  }
                  platform().setClock(*time);
              }}},
            {"gate",
             {true, 3, 3, "gate seed N",
              [this](const auto& w) {
                  if (w[1] != "seed") {
                      throw BadLine{"usage: gate seed N"};
                  }
                  // The bound ends at the largest 32-bit value, so the cast cannot change the
                  // number.
                  const auto seed = static_cast<std::uint32_t>(need(w[2], kGateSeed));
                  engine.gate().reseed(seed);
              }}},
            {"ads",
             {true, 2, 3, "ads ok|fail|never|delay SECONDS|close|reward",
              [this](const auto& w) {
                  const std::string& what = w[1];
                  host::AdSdk& ads = engine.ads();
                  // A copy of the current settings, changed in one field and handed back whole.
                  // That way "ads fail" after "ads delay 3" passes the 3 seconds on again.
                  host::AdNetworkSettings net = ads.network();
                  // The table allows two or three words for all forms of ads, so each form checks
                  // its own count here; "ads ok 5" falls through to the error.
                  if ((what == "ok" || what == "fail" || what == "never") && w.size() == 2) {
                      net.answer = what == "ok"
                                       ? host::AdAnswer::Ok
                                       : (what == "fail" ? host::AdAnswer::Fail : host::AdAnswer::Never);
                      ads.setNetwork(net);
                  } else if (what == "delay" && w.size() == 3) {
                      net.delaySeconds = need(w[2], kAdsDelay);
                      ads.setNetwork(net);
                  } else if (what == "close" && w.size() == 2) {
                      ads.closeShown(); // nothing on screen: nothing happens
                  } else if (what == "reward" && w.size() == 2) {
                      ads.rewardShown();
                  } else {
                      throw BadLine{"ads takes ok, fail, never, delay SECONDS, close or reward"};
                  }
              }}},
            {"print",
             {false, 2, 0, printUsage(),
              [this](const auto& w) { out << jsonLine(print(engine, join(w, 1, w.size()))) << '\n'; }}},
            {"log",
             {false, 1, 1, "log",
              [this](const auto&) {
                  for (const auto& line : engine.log().takeUnread()) {
                      out << line << '\n';
                  }
              }}},
        };
    }

    void runLine(const std::string& raw) {
        // The number parsers work on C strings and would stop at a NUL, taking the digits before
        // it for the whole word.
        if (raw.find('\0') != std::string::npos) {
            throw BadLine{"a NUL byte in the line"};
        }
        // A comment runs from the first # to the end of the line, wherever it stands, so no scene
        // name or path in a scenario can contain that character.
        std::string line = raw.substr(0, raw.find('#'));
        const auto w = words(line);
        if (w.empty()) {
            return;
        }
        auto it = commands.find(w[0]);
        if (it == commands.end()) {
            throw BadLine{"unknown command '" + excerpt(w[0]) + "'"};
        }
        const Command& c = it->second;
        if (w.size() < c.minWords || (c.maxWords != 0 && w.size() > c.maxWords)) {
            throw BadLine{"usage: " + c.usage};
        }
        // Comes after the checks of name and word count, so a mistyped line is refused before the
        // game is started for it. load is left out because it brings its own scene.
        if (!c.setup && !started && w[0] != "load") {
            start();
        }
        c.run(w);
    }
};

Runner::Runner(host::Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {}

namespace {
/// The longest line a scenario may have; a longer one is a bad line, not a reason to read a
/// file without newlines whole into memory.
constexpr std::size_t kMaxLineBytes = 1U << 16U;

/// The next line of IN into LINE (without its newline); false at the end. A line past
/// kMaxLineBytes is a bad line.
bool nextLine(std::istream& in, std::string& line) {
    line.clear();
    // Takes bytes straight from the buffer, so the limit applies while a line is being read, and
    // the stream's state flags are neither looked at nor set.
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf != nullptr ? buf->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a newline still counts. The call after it finds the end again
            // with nothing read and returns false, whereas an empty line in the middle returns
            // true.
            return !line.empty();
        }
        if (c == '\n') {
            return true;
        }
        // Tested before the byte is added: a line of exactly 65536 bytes passes, and one more byte
        // before the newline is refused.
        if (line.size() >= kMaxLineBytes) {
            throw BadLine{"a line longer than " + std::to_string(kMaxLineBytes) + " bytes"};
        }
        line += static_cast<char>(c);
    }
}
} // namespace

// Returns 0 when the whole script ran and 2 at the first bad line, after which nothing more is
// read. FILE serves only as the name in the message.
int Runner::run(std::istream& script, const std::string& file) {
    Impl impl(*this, engine_, out_);
    std::string line;
    int number = 0;
    try {
        // Counted before reading, so the number is right even when nextLine itself throws. Blank
        // lines and comments count too.
        while (++number, nextLine(script, line)) {
            impl.runLine(line);
            // Each answer goes out before the next line is read, so a program that feeds commands
            // through a pipe can wait for it.
            out_.flush();
        }
        // An empty script, or one with setup lines alone, still has to load the first scene, so a
        // game that cannot start fails the run. An error here carries the number after the last
        // line: 4 for a script of three.
        impl.start();
    } catch (const BadLine& bad) {
        // What the earlier lines printed goes out ahead of the error message.
        out_.flush();
        err_ << file << ':' << number << ": " << bad.message << '\n';
        return 2;
    }
    out_.flush();
    return 0;
}

} // namespace app
