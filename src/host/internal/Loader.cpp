#include "host/internal/Loader.h"

#include "host/Fault.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "host/internal/ComponentKeys.h"
#include "host/internal/FieldKinds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

// Messages name the place of a problem in the document as a path that a scene author can follow:
// an object is its slash path of names from the scene root (`Canvas/Boy1`), the keys below it are
// joined with dots and list members are numbered (`Canvas/Boy1.scripts.Character.fields.chair[3]`).
// An object whose name is not known yet is its slot (`objects[0]`, `Canvas.children[2]`). Problems
// found while reading the text itself (syntax, a key written twice) are placed in the raw document:
// `/` with line and column, or the key path of the raw document.

namespace host {

namespace {

using json = nlohmann::json;

std::string inQuotes(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string member(const std::string& base, std::string_view key) {
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

std::string indexed(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

std::string joined(const std::vector<std::string>& parts, std::string_view sep) {
    std::string out;
    for (const auto& p : parts) {
        out += (out.empty() ? "" : std::string(sep)) + p;
    }
    return out;
}

/// S as a part of a one-line message: control characters written as `\xNN`, and at most MAX
/// bytes, the middle left out, cut between characters.
std::string oneLine(const std::string& s, std::size_t max) {
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) {
            constexpr char kHex[] = "0123456789abcdef";
            out += {'\\', 'x', kHex[u >> 4], kHex[u & 15]};
        } else {
            out += c;
        }
    }
    if (out.size() <= max) {
        return out;
    }
    const auto boundary = [&](std::size_t i) {
        while (i > 0 && i < out.size() && (static_cast<unsigned char>(out[i]) & 0xC0) == 0x80) {
            --i;
        }
        return i;
    };
    const std::size_t head = boundary(max / 2);
    const std::size_t tail = boundary(out.size() - max / 2);
    return out.substr(0, head) + " ... " + out.substr(tail);
}

[[noreturn]] void failIn(const std::string& file, const std::string& path, const std::string& what) {
    constexpr std::size_t kPart =
        400; // bytes of a path or of what is wrong, however long the file makes them
    throw LoadError(oneLine(file, kPart) + ": " + oneLine(path, kPart) + ": " + oneLine(what, kPart));
}

/// How deep a scene file may nest JSON values (the game's own go to 17), and objects, counting
/// the children that templates bring (the game's own go to 6). Anything deeper is a bad file, not a
/// reason to run out of stack or memory; so is a file whose templates multiply into more objects
/// than any scene needs, and a file larger, or of more values, than any scene needs (the game's
/// largest is 114 KB of about 25,000 values).
constexpr int kMaxJsonDepth = 100;
constexpr int kMaxObjectDepth = 40;
constexpr int kMaxLayer = 100; ///< drawing layers a scene may give an object (0: the scene's own)
constexpr std::uintmax_t kMaxFileBytes = 16U << 20U;
constexpr std::size_t kMaxJsonValues = 2'000'000;

std::optional<std::string> readFile(const std::filesystem::path& p) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec)) {
        return std::nullopt; // a folder, a FIFO that would wait for a writer, a device: no scene file
    }
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxFileBytes) {
            break; // too large: the parse says so
        }
    }
    return text;
}

/// Builds the document from the parser's events, in one pass: it rejects keys written twice in
/// one JSON object (the JSON library would silently keep the last one), nesting past
/// kMaxJsonDepth, and more values or scene objects than any scene holds, as it meets them.
class DocumentBuilder final : public nlohmann::json_sax<json> {
public:
    struct Refused {
        std::string path;
        std::string what;
    };

    json root;

    // Nothing here throws: the check mistakes the JSON value's own noexcept constructor for one that may.
    DocumentBuilder() = default; // NOLINT(bugprone-exception-escape)
    DocumentBuilder(const DocumentBuilder&) = delete;
    DocumentBuilder(DocumentBuilder&&) = delete;
    DocumentBuilder& operator=(const DocumentBuilder&) = delete;
    DocumentBuilder& operator=(DocumentBuilder&&) = delete;
    ~DocumentBuilder() override = default;

    bool null() override { return add(json(nullptr)); }
    bool boolean(bool v) override { return add(json(v)); }
    bool number_integer(number_integer_t v) override { return add(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(json(v)); }
    bool number_float(number_float_t v, const string_t& /*unused*/) override { return add(json(v)); }
    bool string(string_t& v) override { return add(json(std::move(v))); }
    bool binary(binary_t& v) override { return add(json::binary(std::move(v))); }
    bool start_object(std::size_t /*unused*/) override { return open(json::object()); }
    bool start_array(std::size_t /*unused*/) override { return open(json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        Level& l = levels_.back();
        if (const TextBounds& bound = textBounds(TextKind::Key); k.size() > bound.maxCharacters) {
            const std::size_t bytes = k.size();
            l.key = std::move(k);
            throw Refused{where(), std::string(bound.what) + " of " + std::to_string(bytes) +
                                       " bytes (at most " + std::to_string(bound.maxCharacters) + ")"};
        }
        if (l.value->contains(k)) {
            l.key = std::move(k);
            throw Refused{where(), "key written twice"};
        }
        l.key = std::move(k);
        return true;
    }
    bool parse_error(std::size_t /*unused*/, const std::string& /*unused*/,
                     const nlohmann::detail::exception& e) override {
        std::string what = e.what();
        if (auto p = what.find("] "); p != std::string::npos) {
            what.erase(0, p + 2);
        }
        constexpr std::string_view kAt = "parse error at ";
        if (what.starts_with(kAt)) {
            what.erase(0, kAt.size());
        }
        throw Refused{"/", "not valid JSON: " + what};
    }

private:
    struct Level {
        json* value;
        std::string key;           ///< objects: the key of the value coming
        std::size_t index = 0;     ///< lists: members so far
        bool holdsObjects = false; ///< a scene's `objects`, an object's `children`, the `templates`
    };

    [[nodiscard]] std::string where() const {
        // A list names the member being read; the innermost one, the member coming next.
        std::string p;
        for (std::size_t i = 0; i < levels_.size(); ++i) {
            const Level& l = levels_[i];
            const bool inside = i + 1 < levels_.size();
            p = l.value->is_array() ? indexed(p, inside ? l.index - 1 : l.index) : member(p, l.key);
        }
        return p;
    }

    /// Puts V where the parser is, and returns it there.
    json* place(json&& v) {
        if (++values_ > kMaxJsonValues) {
            throw Refused{"/", "more than " + std::to_string(kMaxJsonValues) + " values"};
        }
        if (levels_.empty()) {
            root = std::move(v);
            return &root;
        }
        Level& l = levels_.back();
        if (l.value->is_array()) {
            ++l.index;
            l.value->push_back(std::move(v));
            return &l.value->back();
        }
        return &((*l.value)[l.key] = std::move(v));
    }
    bool add(json&& v) {
        place(std::move(v));
        return true;
    }
    bool open(json&& v) {
        const bool object = v.is_object();
        if (levels_.size() >= static_cast<std::size_t>(kMaxJsonDepth)) {
            const std::string p = where();
            throw Refused{p.empty() ? "/" : p,
                          "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
        }
        if (object && !levels_.empty() && levels_.back().holdsObjects && ++objects_ > kMaxObjects) {
            throw Refused{where(), "more than " + std::to_string(kMaxObjects) + " objects in one scene"};
        }
        const bool nested = !levels_.empty();
        const std::string key =
            nested && !levels_.back().value->is_array() ? levels_.back().key : std::string();
        json* at = place(std::move(v));
        if (nested && !object) {
            levels_.push_back({at, {}, 0, key == "objects" || key == "children"});
        } else {
            levels_.push_back({at, {}, 0, key == "templates"});
        }
        return true;
    }
    bool close() {
        levels_.pop_back();
        return true;
    }

    std::vector<Level> levels_;
    std::size_t values_ = 0;
    std::size_t objects_ = 0;
};

/// Parses TEXT, rejecting invalid JSON, keys written twice in one JSON object, and files larger
/// or deeper than any scene.
json parseDocument(const std::string& text, const std::string& file) {
    if (text.size() > kMaxFileBytes) {
        failIn(file, "/", "larger than " + std::to_string(kMaxFileBytes >> 20U) + " MB");
    }
    DocumentBuilder builder;
    try {
        json::sax_parse(text, &builder);
    } catch (const DocumentBuilder::Refused& r) {
        failIn(file, r.path, r.what);
    }
    return std::move(builder.root);
}

/// Merges OVER onto BASE: JSON objects key by key, recursively; lists and plain values of OVER
/// replace BASE's. At the level of an object (OBJECTLEVEL), a script entry of OVER whose class
/// BASE also has merges into that entry; the others are appended. Each entry of BASE takes one
/// entry of OVER, so an object may add a second script of a class its template has.
json merged(const json& base, const json& over, bool objectLevel);

json mergedScripts(const json& base, const json& over) {
    json out = base;
    std::vector<bool> taken(out.size(), false);
    for (const auto& entry : over) {
        const auto cls = entry.is_object() ? entry.find("class") : entry.end();
        bool done = false;
        if (entry.is_object() && cls != entry.end() && cls->is_string()) {
            for (std::size_t i = 0; i < taken.size() && !done; ++i) {
                auto& mine = out[i];
                if (!taken[i] && mine.is_object() && mine.contains("class") && mine["class"] == *cls) {
                    mine = merged(mine, entry, false);
                    taken[i] = true;
                    done = true;
                }
            }
        }
        if (!done) {
            out.push_back(entry);
        }
    }
    return out;
}

json merged(const json& base, const json& over, bool objectLevel) {
    json out = base;
    for (const auto& [key, value] : over.items()) {
        auto it = out.find(key);
        if (it != out.end() && objectLevel && key == "scripts" && it->is_array() && value.is_array()) {
            *it = mergedScripts(*it, value);
        } else if (it != out.end() && it->is_object() && value.is_object()) {
            *it = merged(*it, value, false);
        } else {
            out[key] = value;
        }
    }
    return out;
}

std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const auto slash = path.find('/', from);
        parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) {
            return parts;
        }
        from = slash + 1;
    }
}

bool isSceneName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\") == std::string_view::npos;
}

/// One build of one scene file: the tree first, then every path wired once the whole tree is
/// there (a path may point forward). Nothing of it leaves unless all of it succeeded.
class SceneBuilder {
public:
    SceneBuilder(const Loader& loader, std::string file) : loader_(loader), file_(std::move(file)) {}

    SceneFile build(const json& doc, std::string name) {
        if (!doc.is_object()) {
            fail("/", "expected a JSON object with \"objects\"");
        }
        keyed(doc, "",
              {{"templates",
                [&](const json& t, const std::string& p) {
                    expectObject(t, p);
                    for (const auto& [tname, body] : t.items()) {
                        expectObject(body, member(p, tname));
                    }
                    templates_ = &t;
                }},
               {"objects", [&](const json& objects, const std::string& p) {
                    expectList(objects, p);
                    std::set<std::string> names;
                    for (std::size_t i = 0; i < objects.size(); ++i) {
                        auto root = buildObject(objects[i], "", indexed(p, i));
                        if (!names.insert(root->name()).second) {
                            fail(root->name(), "another root object has this name");
                        }
                        roots_.push_back(std::move(root));
                    }
                }}});
        wireFields();
        wireBindings();
        return {std::move(name), std::move(roots_), std::move(missing_)};
    }

private:
    struct PendingRef {
        Behaviour* script;
        const FieldInfo* field;
        Object* owner;
        std::vector<std::optional<std::string>> paths; ///< one for a single reference; null: empty
        std::string where;
    };
    struct PendingBinding {
        Button* button;
        Object* owner;
        std::string object;
        std::string script;
        std::string method;
        std::string where;
    };

    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        failIn(file_, path, what);
    }

    // Readers of plain values: each checks the JSON type and fails at PATH.

    void expectObject(const json& v, const std::string& path) const {
        if (!v.is_object()) {
            fail(path, "expected a JSON object");
        }
    }
    void expectList(const json& v, const std::string& path) const {
        if (!v.is_array()) {
            fail(path, "expected a list");
        }
    }
    /// A key a JSON object may hold, and how its value V at PATH is read (null: read elsewhere).
    struct KeyRow {
        std::string_view key;
        std::function<void(const json& v, const std::string& path)> read;
    };
    /// Fails at the first key of V that ROWS lack, naming the keys of ROWS in their order.
    void checkKeys(const json& v, const std::string& path, const std::vector<KeyRow>& rows) const {
        std::vector<std::string_view> names;
        names.reserve(rows.size());
        for (const auto& row : rows) {
            names.push_back(row.key);
        }
        checkKeys(v, path, names);
    }
    /// Reads the keys of V that ROWS read, in the rows' order.
    void readKeys(const json& v, const std::string& path, const std::vector<KeyRow>& rows) const {
        for (const auto& row : rows) {
            if (row.read) {
                with(v, row.key, path, row.read);
            }
        }
    }
    /// Both: V's keys checked against ROWS, then read.
    void keyed(const json& v, const std::string& path, const std::vector<KeyRow>& rows) const {
        checkKeys(v, path, rows);
        readKeys(v, path, rows);
    }
    void checkKeys(const json& v, const std::string& path,
                   const std::vector<std::string_view>& allowed) const {
        for (const auto& [key, value] : v.items()) {
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
                std::vector<std::string> names(allowed.begin(), allowed.end());
                fail(member(path, key), "unknown key (expected one of " + joined(names, ", ") + ")");
            }
        }
    }
    [[nodiscard]] double number(const json& v, const std::string& path) const {
        if (!v.is_number()) {
            fail(path, "expected a number");
        }
        const double d = v.get<double>();
        if (!std::isfinite(d)) {
            fail(path, "expected a finite number");
        }
        return d;
    }
    /// A number that keeps the bounds of what it means (FieldKinds.h).
    [[nodiscard]] double number(const json& v, const std::string& path, Quantity q) const {
        const double d = number(v, path);
        if (!withinBounds(q, d)) {
            fail(path, shortNumber(v) + " is out of bounds: expected a number " + numberBounds(q).words);
        }
        return d;
    }
    /// V as a message quotes it.
    static std::string shortNumber(const json& v) { return oneLine(v.dump(), 40); }
    [[nodiscard]] bool boolean(const json& v, const std::string& path) const {
        if (!v.is_boolean()) {
            fail(path, "expected true or false");
        }
        return v.get<bool>();
    }
    [[nodiscard]] std::string text(const json& v, const std::string& path, TextKind kind) const {
        if (!v.is_string()) {
            fail(path, "expected text");
        }
        const auto& s = v.get_ref<const std::string&>();
        checkLength(s, path, kind);
        return s;
    }
    /// S, a text of KIND, within the bound of its row.
    void checkLength(const std::string& s, const std::string& path, TextKind kind) const {
        const TextBounds& bound = textBounds(kind);
        if (s.size() <= bound.maxCharacters) {
            return; // no more characters than bytes
        }
        const auto characters = static_cast<std::size_t>(std::count_if(
            s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
        if (characters > bound.maxCharacters) {
            fail(path, std::string(bound.what) + " of " + std::to_string(characters) +
                           " characters (at most " + std::to_string(bound.maxCharacters) + ")");
        }
    }
    [[nodiscard]] std::int32_t int32(const json& v, const std::string& path) const {
        constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
        constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
        const auto outOfRange = [&] { fail(path, v.dump() + " is out of the range of a 32-bit integer"); };
        if (v.is_number_unsigned()) {
            if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax)) {
                outOfRange();
            }
            return static_cast<std::int32_t>(v.get<std::uint64_t>());
        }
        if (v.is_number_integer()) {
            const auto i = v.get<std::int64_t>();
            if (i < kMin || i > kMax) {
                outOfRange();
            }
            return static_cast<std::int32_t>(i);
        }
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (d != std::trunc(d)) {
                fail(path, "expected an integer, not " + v.dump());
            }
            if (d < kMin || d > kMax) {
                outOfRange();
            }
            return static_cast<std::int32_t>(d);
        }
        fail(path, "expected an integer");
    }
    [[nodiscard]] std::int32_t intBetween(const json& v, const std::string& path, int lo, int hi) const {
        const auto i = int32(v, path);
        if (i < lo || i > hi) {
            fail(path, "expected an integer from " + std::to_string(lo) + " to " + std::to_string(hi));
        }
        return i;
    }
    [[nodiscard]] std::vector<double> numbers(const json& v, const std::string& path, std::size_t count,
                                              std::optional<Quantity> q = std::nullopt) const {
        if (!v.is_array() || v.size() != count) {
            fail(path, "expected a list of " + std::to_string(count) + " numbers");
        }
        std::vector<double> out;
        for (std::size_t i = 0; i < count; ++i) {
            out.push_back(q ? number(v[i], indexed(path, i), *q) : number(v[i], indexed(path, i)));
        }
        return out;
    }
    [[nodiscard]] Vec2 vec2(const json& v, const std::string& path, Quantity q) const {
        const auto n = numbers(v, path, 2, q);
        return {n[0], n[1]};
    }
    [[nodiscard]] Vec3 vec3(const json& v, const std::string& path, Quantity q) const {
        const auto n = numbers(v, path, 3, q);
        return {n[0], n[1], n[2]};
    }
    [[nodiscard]] Color color(const json& v, const std::string& path) const {
        const auto n = numbers(v, path, 4);
        for (std::size_t i = 0; i < n.size(); ++i) {
            if (n[i] < 0 || n[i] > 1) {
                fail(indexed(path, i), "a colour component goes from 0 to 1");
            }
        }
        return {n[0], n[1], n[2], n[3]};
    }
    /// A time within an animation state of LENGTH seconds.
    [[nodiscard]] double time(const json& v, const std::string& path, double length) const {
        const double t = number(v, path);
        if (t < 0 || t > length) {
            fail(path, shortNumber(v) + " is out of bounds: expected a time from 0 to the state's length");
        }
        return t;
    }
    /// Calls READ with the value of KEY and its path, when OBJ has the key.
    template <class F>
    void with(const json& obj, std::string_view key, const std::string& path, F&& read) const {
        if (auto it = obj.find(key); it != obj.end()) {
            read(*it, member(path, key));
        }
    }

    void noteAsset(const std::string& asset) {
        if (asset.empty() || std::find(missing_.begin(), missing_.end(), asset) != missing_.end()) {
            return;
        }
        std::error_code ec;
        if (!std::filesystem::is_regular_file(loader_.assetsDir() / asset, ec)) {
            missing_.push_back(asset);
        }
    }

    // Templates.

    /// The template NAME with its own `use` chain merged in, followed without recursion: the
    /// chain is walked down to a template that uses none (or one resolved already), then merged
    /// back up. USEPATH is the `use` key of the object that started it.
    json resolvedTemplate(const std::string& name, const std::string& usePath) {
        std::vector<std::string> chain;
        std::vector<const json*> bodies;
        std::string at = name;
        const json* base = nullptr; // a resolved template the chain ends on
        for (;;) {
            if (auto it = resolved_.find(at); it != resolved_.end()) {
                base = &it->second;
                break;
            }
            if (std::find(chain.begin(), chain.end(), at) != chain.end()) {
                chain.push_back(at);
                fail(usePath, "template cycle " + joined(chain, " -> "));
            }
            if (chain.size() >= static_cast<std::size_t>(kMaxTemplateDepth)) {
                fail(usePath, "templates based on each other deeper than " +
                                  std::to_string(kMaxTemplateDepth) + " levels");
            }
            const json* body =
                templates_ != nullptr && templates_->contains(at) ? &(*templates_)[at] : templateFile(at);
            if (body == nullptr) {
                fail(usePath,
                     "unknown template " + inQuotes(at) +
                         (chain.empty() ? "" : " (used by template " + inQuotes(chain.back()) + ")"));
            }
            chain.push_back(at);
            bodies.push_back(body);
            const auto use = body->find("use");
            if (use == body->end()) {
                break;
            }
            if (!use->is_string()) {
                fail(usePath, "template " + inQuotes(at) + " has a \"use\" that is not text");
            }
            at = use->get<std::string>();
        }
        json result = base != nullptr ? *base : json::object();
        for (std::size_t i = chain.size(); i-- > 0;) {
            json own = *bodies[i];
            own.erase("use");
            result = base == nullptr && i == chain.size() - 1 ? std::move(own) : merged(result, own, true);
            resolved_[chain[i]] = result;
        }
        return result;
    }

    /// NAME and the templates it is based on, through their own `use` (resolved already).
    std::vector<std::string> usedChain(const std::string& name) {
        std::vector<std::string> chain{name};
        for (;;) {
            const json* body = templates_ != nullptr && templates_->contains(chain.back())
                                   ? &(*templates_)[chain.back()]
                                   : templateFile(chain.back());
            if (body == nullptr) {
                return chain;
            }
            const auto use = body->find("use");
            if (use == body->end() || !use->is_string() ||
                std::find(chain.begin(), chain.end(), use->get<std::string>()) != chain.end()) {
                return chain;
            }
            chain.push_back(use->get<std::string>());
        }
    }

    /// `scenesDir/templates/NAME.json`, read once per build; null when there is no such file.
    const json* templateFile(const std::string& name) {
        if (auto it = templateFiles_.find(name); it != templateFiles_.end()) {
            return &it->second;
        }
        if (!isSceneName(name)) {
            return nullptr;
        }
        const auto path = loader_.scenesDir() / "templates" / (name + ".json");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            return nullptr;
        }
        const std::string file = path.string();
        const auto content = readFile(path);
        if (!content) {
            failIn(file, "/", "cannot read the file");
        }
        json doc = parseDocument(*content, file);
        if (!doc.is_object()) {
            failIn(file, "/", "a template file holds one JSON object");
        }
        return &templateFiles_.emplace(name, std::move(doc)).first->second;
    }

    // The tree.

    /// Builds the object RAW found at SLOT (`objects[0]`, `Canvas.children[1]`) under the object
    /// at PARENTPATH (empty for a root).
    std::shared_ptr<Object> buildObject(const json& raw, const std::string& parentPath,
                                        const std::string& slot, int depth = 1) {
        expectObject(raw, slot);
        const auto childPath = [&](const std::string& n) {
            return parentPath.empty() ? n : parentPath + "/" + n;
        };
        if (depth > kMaxObjectDepth) {
            fail(slot, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        }
        if (++built_ > kMaxObjects) {
            fail(slot, "more than " + std::to_string(kMaxObjects) + " objects in one scene");
        }
        // The object's own keys merged over its template, without its children: a subtree is never
        // copied on its way down, so building stays linear in the size of the file.
        const json* entryPtr = &raw;
        json own;
        std::size_t templatesEntered = 0;
        if (auto use = raw.find("use"); use != raw.end()) {
            const auto ownName = raw.find("name");
            const std::string label =
                ownName != raw.end() && ownName->is_string() ? childPath(*ownName) : slot;
            const std::string usePath = member(label, "use");
            const std::string used = text(*use, usePath, TextKind::Template);
            const json base = resolvedTemplate(used, usePath);
            // A template whose children use it again, at any depth, would never end.
            for (const std::string& t : usedChain(used)) {
                if (std::find(entered_.begin(), entered_.end(), t) != entered_.end()) {
                    std::vector<std::string> cycle(std::find(entered_.begin(), entered_.end(), t),
                                                   entered_.end());
                    cycle.push_back(t);
                    fail(usePath,
                         "template cycle " + joined(cycle, " -> ") + " (through the children's \"use\")");
                }
            }
            // Only children that come from the template can lead back to it: an object's own
            // children may use its template again, as they are written out in the file.
            if (!raw.contains("children") && base.contains("children")) {
                for (const std::string& t : usedChain(used)) {
                    entered_.push_back(t);
                    ++templatesEntered;
                }
            }
            json mine = json::object();
            for (const auto& [key, value] : raw.items()) {
                if (key != "use" && key != "children") {
                    mine[key] = value;
                }
            }
            own = merged(base, mine, true);
            entryPtr = &own;
        }
        const json& entry = *entryPtr;
        const json* children = nullptr;
        if (auto c = raw.find("children"); c != raw.end()) {
            children = &*c;
        } else if (auto t = entry.find("children"); t != entry.end()) {
            children = &*t;
        }

        const auto n = entry.find("name");
        if (n == entry.end()) {
            fail(slot, "missing name");
        }
        const std::string name = text(*n, member(slot, "name"), TextKind::Name);
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
            fail(member(slot, "name"),
                 inQuotes(name) + R"( cannot name an object (empty, ".", ".." or with "/"))");
        }
        const std::string path = childPath(name);
        auto object = std::make_shared<Object>(name);
        // The name, the template and the children are read around the rest.
        keyed(
            entry, path,
            {{"name", nullptr},
             {"tag", [&](const json& v, const std::string& p) { object->setTag(text(v, p, TextKind::Tag)); }},
             {"active", [&](const json& v, const std::string& p) { object->setActive(boolean(v, p)); }},
             {"position",
              [&](const json& v, const std::string& p) {
                  object->setLocalPosition(vec3(v, p, Quantity::Position));
              }},
             {"scale", [&](const json& v,
                           const std::string& p) { object->setLocalScale(vec3(v, p, Quantity::Scale)); }},
             {"rotation",
              [&](const json& v, const std::string& p) {
                  object->setLocalRotation(vec3(v, p, Quantity::Rotation));
              }},
             {"layer",
              [&](const json& v, const std::string& p) { object->setLayer(intBetween(v, p, 0, kMaxLayer)); }},
             {"use", nullptr},
             {"components", [&](const json& v, const std::string& p) { readComponents(*object, v, p); }},
             {"scripts",
              [&](const json& v, const std::string& p) {
                  expectList(v, p);
                  for (std::size_t i = 0; i < v.size(); ++i) {
                      readScript(*object, v[i], p, i);
                  }
              }},
             {"children", nullptr}});
        if (children != nullptr) {
            const json& v = *children;
            const std::string p = member(path, "children");
            expectList(v, p);
            std::set<std::string> names;
            for (std::size_t i = 0; i < v.size(); ++i) {
                auto child = buildObject(v[i], path, indexed(p, i), depth + 1);
                if (!names.insert(child->name()).second) {
                    fail(path + "/" + child->name(), "another child of " + path + " has this name");
                }
                object->adoptChild(std::move(child));
            }
        }
        entered_.resize(entered_.size() - templatesEntered);
        return object;
    }

    void readComponents(Object& o, const json& all, const std::string& path) {
        expectObject(all, path);
        std::vector<std::string_view> kinds;
        ComponentKinds::forEach([&]<class C>() { kinds.push_back(C::kKey); });
        checkKeys(all, path, kinds);
        for (const auto& item : all.items()) {
            // Named, not a structured binding: the web compiler lets no lambda capture one.
            const std::string& kind = item.key();
            const json& v = item.value();
            const std::string p = member(path, kind);
            expectObject(v, p);
            ComponentKinds::forEach([&]<class C>() {
                if (kind == C::kKey) {
                    readKind(o.add<C>(), v, p);
                }
            });
        }
    }

    /// One component of kind C, by its table (ComponentKeys.h): its keys checked, then read in order.
    template <class C> void readKind(C& c, const json& v, const std::string& p) {
        using Table = ComponentTable<C>;
        std::vector<std::string_view> names;
        for (const auto& key : Table::kKeys) {
            names.emplace_back(key.name);
        }
        checkKeys(v, p, names);
        const Reader reader(*this);
        for (const auto& key : Table::kKeys) {
            with(v, key.name, p, [&](const json& x, const std::string& q) { key.read(reader, c, x, q); });
        }
        if constexpr (requires { Table::check(reader, c, p); }) {
            Table::check(reader, c, p);
        }
    }

    void readBindings(Object& o, Button& button, const json& list, const std::string& path) {
        expectList(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const json& b = list[i];
            const std::string p = indexed(path, i);
            expectObject(b, p);
            PendingBinding pending{&button, &o, {}, {}, {}, p};
            const auto into = [&](std::string& slot, TextKind kind) {
                return [&slot, kind, this](const json& v, const std::string& q) { slot = text(v, q, kind); };
            };
            const std::vector<KeyRow> rows = {{"object", into(pending.object, TextKind::ObjectPath)},
                                              {"script", into(pending.script, TextKind::ClassName)},
                                              {"method", into(pending.method, TextKind::Method)}};
            checkKeys(b, p, rows);
            for (const auto& row : rows) { // each one is needed
                if (!b.contains(row.key)) {
                    fail(p, "missing " + std::string(row.key));
                }
                with(b, row.key, p, row.read);
            }
            bindings_.push_back(std::move(pending));
        }
    }

    void readStates(Animator& animator, const json& states, const std::string& path) {
        expectObject(states, path);
        for (const auto& [name, v] : states.items()) {
            const std::string p = member(path, name);
            expectObject(v, p);
            AnimationState& state = animator.states[name];
            keyed(v, p,
                  {{"length",
                    [&](const json& x, const std::string& q) {
                        state.length = number(x, q, Quantity::StateLength);
                    }},
                   {"loop", [&](const json& x, const std::string& q) { state.loop = boolean(x, q); }},
                   {"keys", [&](const json& x, const std::string& q) { readAnimationKeys(state, x, q); }},
                   {"events", [&](const json& x, const std::string& q) { readEvents(state, x, q); }}});
        }
    }

    /// The keys of an animation STATE (its length read already).
    void readAnimationKeys(AnimationState& state, const json& list, const std::string& path) {
        expectList(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string k = indexed(path, i);
            expectObject(list[i], k);
            AnimationKey key;
            keyed(list[i], k,
                  {{"t", [&](const json& y, const std::string& r) { key.t = time(y, r, state.length); }},
                   {"position", [&](const json& y,
                                    const std::string& r) { key.position = vec3(y, r, Quantity::Position); }},
                   {"rotation", [&](const json& y,
                                    const std::string& r) { key.rotation = vec3(y, r, Quantity::Rotation); }},
                   {"scale",
                    [&](const json& y, const std::string& r) { key.scale = vec3(y, r, Quantity::KeyScale); }},
                   {"alpha", [&](const json& y, const std::string& r) { key.alpha = number(y, r); }}});
            state.keys.push_back(key);
        }
    }

    /// The events of an animation STATE (its length read already): each needs its method.
    void readEvents(AnimationState& state, const json& list, const std::string& path) {
        expectList(list, path);
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string e = indexed(path, i);
            expectObject(list[i], e);
            AnimationEvent event;
            const std::vector<KeyRow> rows = {
                {"t", [&](const json& y, const std::string& r) { event.t = time(y, r, state.length); }},
                {"method", nullptr}};
            keyed(list[i], e, rows);
            if (!list[i].contains("method")) {
                fail(e, "missing method");
            }
            event.method = text(list[i]["method"], member(e, "method"), TextKind::Method);
            state.events.push_back(event);
        }
    }

    // Scripts.

    void readScript(Object& o, const json& entry, const std::string& listPath, std::size_t index) {
        const std::string slot = indexed(listPath, index);
        expectObject(entry, slot);
        const auto cls = entry.find("class");
        if (cls == entry.end()) {
            fail(slot, "missing class");
        }
        const std::string className = text(*cls, member(slot, "class"), TextKind::ClassName);
        const std::string p = member(listPath, className);
        std::shared_ptr<Behaviour> script;
        const ClassInfo* info = nullptr;
        const std::vector<KeyRow> rows = {
            {"class", nullptr},
            {"enabled", [&](const json& v, const std::string& q) { script->setEnabled(boolean(v, q)); }},
            {"fields", [&](const json& fields, const std::string& q) {
                 expectObject(fields, q);
                 for (const auto& [name, v] : fields.items()) {
                     const FieldInfo* field = info->field(name);
                     if (field == nullptr) {
                         fail(member(q, name), "unknown field of " + className);
                     }
                     readField(o, *script, *field, v, member(q, name));
                 }
             }}};
        checkKeys(entry, p, rows);
        info = Registry::instance().find(className);
        if (info == nullptr) {
            fail(p, "unknown script class " + inQuotes(className));
        }
        script = info->create();
        readKeys(entry, p, rows);
        o.attach(std::move(script));
    }

    /// The loader's value readers, as the field kind table and the component tables read values
    /// through them.
    class Reader : public ComponentReader {
    public:
        explicit Reader(SceneBuilder& b) : b_(b) {}
        [[noreturn]] void fail(const std::string& path, const std::string& what) const override {
            b_.fail(path, what);
        }
        [[nodiscard]] std::int32_t int32(const json& v, const std::string& path) const override {
            return b_.int32(v, path);
        }
        [[nodiscard]] double number(const json& v, const std::string& path) const override {
            return b_.number(v, path, Quantity::ScriptNumber);
        }
        [[nodiscard]] bool boolean(const json& v, const std::string& path) const override {
            return b_.boolean(v, path);
        }
        [[nodiscard]] std::string text(const json& v, const std::string& path, TextKind kind) const override {
            return b_.text(v, path, kind);
        }
        void noteAsset(const std::string& asset) const override { b_.noteAsset(asset); }
        [[nodiscard]] double quantity(const json& v, const std::string& path, Quantity q) const override {
            return b_.number(v, path, q);
        }
        [[nodiscard]] double finite(const json& v, const std::string& path) const override {
            return b_.number(v, path);
        }
        [[nodiscard]] std::int32_t intBetween(const json& v, const std::string& path, int lo,
                                              int hi) const override {
            return b_.intBetween(v, path, lo, hi);
        }
        [[nodiscard]] Vec2 vec2(const json& v, const std::string& path, Quantity q) const override {
            return b_.vec2(v, path, q);
        }
        [[nodiscard]] Color color(const json& v, const std::string& path) const override {
            return b_.color(v, path);
        }
        void bindings(Button& button, const json& v, const std::string& path) const override {
            b_.readBindings(*button.owner, button, v, path);
        }
        void states(Animator& animator, const json& v, const std::string& path) const override {
            b_.readStates(animator, v, path);
        }

    private:
        SceneBuilder& b_;
    };

    /// Sets a plain field now; a reference field is wired once the tree is complete.
    void readField(Object& o, Behaviour& script, const FieldInfo& field, const json& v,
                   const std::string& p) {
        const FieldKindInfo& kind = fieldKindInfo(field.kind);
        const auto expected = [&] { fail(p, std::string("expected ") + kind.expected); };
        switch (kind.wiring) {
        case FieldKindInfo::Wiring::Value:
            kind.read(Reader(*this), v, field.address(script), p);
            break;
        case FieldKindInfo::Wiring::Reference:
            if (!v.is_null() && !v.is_string()) {
                expected();
            }
            if (v.is_string()) {
                checkLength(v.get_ref<const std::string&>(), p, TextKind::ObjectPath);
            }
            refs_.push_back(
                {&script, &field, &o, {v.is_null() ? std::nullopt : std::optional(v.get<std::string>())}, p});
            break;
        case FieldKindInfo::Wiring::References: {
            if (!v.is_array()) {
                expected();
            }
            PendingRef pending{&script, &field, &o, {}, p};
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_null() && !v[i].is_string()) {
                    fail(indexed(p, i), "expected object path");
                }
                if (v[i].is_string()) {
                    checkLength(v[i].get_ref<const std::string&>(), indexed(p, i), TextKind::ObjectPath);
                }
                pending.paths.push_back(v[i].is_null() ? std::nullopt
                                                       : std::optional(v[i].get<std::string>()));
            }
            refs_.push_back(std::move(pending));
            break;
        }
        case FieldKindInfo::Wiring::None:
            fail(p, "a class-wide slot, which no scene sets");
        }
    }

    // Wiring, once the whole tree is built.

    /// The object at PATH seen from SELF: from the scene root, or from SELF when it starts with
    /// `.` or `..`. Fails at WHERE when it resolves to nothing.
    Object* resolve(const std::string& path, Object& self, const std::string& where) const {
        const std::vector<std::string> parts = splitPath(path);
        if (std::any_of(parts.begin(), parts.end(), [](const std::string& s) { return s.empty(); })) {
            fail(where, inQuotes(path) + " is not an object path");
        }
        // Null stands for the scene itself, whose children are the root objects.
        Object* at = parts.front() == "." || parts.front() == ".." ? &self : nullptr;
        for (const auto& part : parts) {
            if (part == ".") {
                continue;
            }
            if (part == "..") {
                if (at == nullptr) {
                    fail(where, inQuotes(path) + " goes above the scene root");
                }
                at = at->parent();
                continue;
            }
            Object* next = nullptr;
            if (at == nullptr) {
                auto it = std::find_if(roots_.begin(), roots_.end(),
                                       [&](const auto& r) { return r->name() == part; });
                next = it == roots_.end() ? nullptr : it->get();
            } else {
                next = at->findChild(part);
            }
            if (next == nullptr) {
                fail(where, inQuotes(path) + " resolves to nothing: " +
                                (at == nullptr ? "no root object " + inQuotes(part)
                                               : at->path() + " has no child " + inQuotes(part)));
            }
            at = next;
        }
        if (at == nullptr) {
            fail(where, inQuotes(path) + " names the scene, not an object");
        }
        return at;
    }

    void wireFields() {
        for (const auto& r : refs_) {
            const FieldKindInfo& kind = fieldKindInfo(r.field->kind);
            const bool list = kind.wiring == FieldKindInfo::Wiring::References;
            std::vector<Object*> objects;
            for (std::size_t i = 0; i < r.paths.size(); ++i) {
                if (!r.paths[i]) {
                    objects.push_back(nullptr);
                    continue;
                }
                const std::string where = list ? indexed(r.where, i) : r.where;
                Object* o = resolve(*r.paths[i], *r.owner, where);
                if (kind.carries != nullptr && !kind.carries(*o)) {
                    fail(where, o->path() + " has no " + kind.needs);
                }
                objects.push_back(o);
            }
            kind.wire(r.field->address(*r.script), objects);
        }
    }

    void wireBindings() {
        for (const auto& b : bindings_) {
            Object* target = resolve(b.object, *b.owner, member(b.where, "object"));
            const ClassInfo* info = Registry::instance().find(b.script);
            if (info == nullptr) {
                fail(member(b.where, "script"), "unknown script class " + inQuotes(b.script));
            }
            if (target->findScript(b.script) == nullptr) {
                fail(member(b.where, "script"), target->path() + " has no script " + b.script);
            }
            if (info->method(b.method) == nullptr) {
                fail(member(b.where, "method"), b.script + " has no method " + inQuotes(b.method));
            }
            b.button->onClick.push_back({target->weak_from_this(), b.object, b.script, b.method});
        }
    }

    const Loader& loader_;
    std::string file_;
    const json* templates_ = nullptr;
    std::map<std::string, json> templateFiles_;
    std::map<std::string, json> resolved_;
    std::vector<std::shared_ptr<Object>> roots_;
    std::vector<PendingRef> refs_;
    std::vector<PendingBinding> bindings_;
    std::vector<std::string> missing_;
    std::vector<std::string> entered_; ///< the templates of the objects being built, root first
    std::size_t built_ = 0;            ///< objects built so far
};

} // namespace

std::string messagePart(const std::string& s, std::size_t max) {
    return oneLine(s, max);
}

Loader::Loader(std::filesystem::path scenesDir, std::filesystem::path assetsDir)
    : scenesDir_(std::move(scenesDir)), assetsDir_(std::move(assetsDir)) {}

SceneFile Loader::load(const std::string& name) const {
    const std::string file = (scenesDir_ / (name + ".json")).string();
    if (!isSceneName(name)) {
        failIn(file, "/", inQuotes(name) + " is not a scene name");
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        failIn(file, "/", "no such scene file");
    }
    const auto text = readFile(file);
    if (!text) {
        failIn(file, "/", "cannot read the file");
    }
    return SceneBuilder(*this, file).build(parseDocument(*text, file), name);
}

SceneFile Loader::loadText(const std::string& text, const std::string& file) const {
    return SceneBuilder(*this, file)
        .build(parseDocument(text, file), std::filesystem::path(file).stem().string());
}

std::string Loader::firstScene() const {
    const std::string file = (scenesDir_ / "game.json").string();
    const auto text = readFile(file);
    if (!text) {
        failIn(file, "/", "cannot read the file");
    }
    const json doc = parseDocument(*text, file);
    if (!doc.is_object()) {
        failIn(file, "/", "expected a JSON object with \"first\"");
    }
    for (const auto& [key, value] : doc.items()) {
        if (key != "first") {
            failIn(file, key, "unknown key (expected first)");
        }
    }
    const auto first = doc.find("first");
    if (first == doc.end()) {
        failIn(file, "/", "missing first");
    }
    if (!first->is_string()) {
        failIn(file, "first", "expected text");
    }
    std::string name = first->get<std::string>();
    std::error_code ec;
    if (!isSceneName(name) || !std::filesystem::is_regular_file(scenesDir_ / (name + ".json"), ec)) {
        failIn(file, "first", "no scene file " + (scenesDir_ / (name + ".json")).string());
    }
    return name;
}

} // namespace host
