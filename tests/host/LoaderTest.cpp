/*
 * Checks how scene text becomes a tree of objects, and how bad text is turned away with one short
 * message. Two small script classes, registered under the names the scene texts use, give the
 * loader fields and methods to wire. The failure tests load text built in memory or files from a
 * folder, turn host::LoadError into its message through a helper, and compare that with the
 * expected wording. The success tests load fixture scenes or inline text, walk down to an object
 * and read back its components, scripts and references. A global count of live scripts has to be
 * back at zero after a refused file, so scenes from earlier tests must be gone by then.
 */
#include "host/internal/Loader.h"
#include "host/Fault.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "support/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Shared by all tests in this process and not reset between them. A scene that outlived its own
// test would make the zero checks of a later one fail.
int liveProbes = 0;

/// A script with one field of every kind the scene can wire; it counts its live copies so a
/// test can see that a rejected file leaves nothing behind.
struct LoaderProbe : host::Behaviour {
    LoaderProbe() { ++liveProbes; }
    ~LoaderProbe() override { --liveProbes; }
    // Copying is ruled out to keep the count right: a compiler-made copy would not raise it, but
    // its destructor would still lower it.
    LoaderProbe(const LoaderProbe&) = delete;
    LoaderProbe& operator=(const LoaderProbe&) = delete;

    // The starting values of count and word matter to the tests: a script entry that sets no count
    // must still show 7, which tells an untouched field from a loaded or merged one.
    std::int32_t count = 7;
    double speed = 0;
    bool flag = false;
    std::string word = "default";
    // The scene gives a reference as an object path, absolute from a root or relative to the
    // object that carries the script. The list form takes null members too.
    host::Ref target;
    host::RefList targets;
    // In the scene these four are object paths as well, but the object named must carry the
    // matching component. A path to an object without it fails the load, for example with "A has
    // no physics body".
    host::BodyRef rb;
    host::AudioRef sound;
    host::ParticlesRef sparks;
    host::TextRef label;
    // A clip holds the path as the scene wrote it. A path with no file behind it does not fail the
    // load; it ends up in the scene's missingAssets.
    host::Clip clip;
    std::vector<host::Clip> clips;

    // Empty because the tests check only that a button binding can name it; none of them presses
    // the button.
    void Ping() {}
};

// A second class, needed to tell scripts apart by class: template entries merge by class, and a
// binding may name a class its object lacks. Its method has another name than the probe's, so that
// "LoaderProbe has no method "Pong"" can be provoked with a name that is valid elsewhere.
struct LoaderHelper : host::Behaviour {
    std::string note;
    bool loud = false;
    void Pong() {}
};

} // namespace

// The names registered here are the ones scene texts use under "class", "fields" and "method". A
// field used in a scene but left out of this list would be refused as an unknown field, so a new
// member of the struct needs its line here.
PLAYTOWN_LOCAL_CLASS(LoaderProbe) {
    PLAYTOWN_FIELD(count);
    PLAYTOWN_FIELD(speed);
    PLAYTOWN_FIELD(flag);
    PLAYTOWN_FIELD(word);
    PLAYTOWN_FIELD(target);
    PLAYTOWN_FIELD(targets);
    PLAYTOWN_FIELD(rb);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(sparks);
    PLAYTOWN_FIELD(label);
    PLAYTOWN_FIELD(clip);
    PLAYTOWN_FIELD(clips);
    PLAYTOWN_METHOD(Ping);
}

// Pong is registered for this class and not for LoaderProbe; the unknown-method case rests on
// that.
PLAYTOWN_LOCAL_CLASS(LoaderHelper) {
    PLAYTOWN_FIELD(note);
    PLAYTOWN_FIELD(loud);
    PLAYTOWN_METHOD(Pong);
}

namespace {

// Scene files lie directly in this folder, shared template files in its "templates" folder, and
// pictures and sounds in "assets".
const fs::path kTown = testkit::fixtures() / "scenes" / "loader_town";

// The first path is where scenes are looked up by name, the second where pictures and clips are.
// Swapping them would make load("town") fail and list assets that do exist as missing.
host::Loader townLoader() {
    return host::Loader(kTown, kTown / "assets");
}

// Walks the path one name at a time: the first part is looked up among the roots, each later part
// among the children of the object found so far. For "Town/Boy" the first turn takes "Town" (from
// 0, slash at 4) and the second "Boy" (from 5, no slash). It throws instead of returning null, so
// a wrong path ends the test with that path in the message. The reference is good only while the
// scene keeps its objects.
host::Object& at(const host::SceneFile& scene, const std::string& path) {
    host::Object* o = nullptr;
    std::size_t from = 0;
    // The bound is <= so that an empty path still makes one turn and throws there. With < the loop
    // would be skipped and the return below would dereference a null pointer.
    while (from <= path.size()) {
        const auto slash = path.find('/', from);
        // The last part has no slash after it and runs to the end of the path; the others are
        // slash - from characters long.
        const std::string part =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (o == nullptr) {
            // No break after a match is needed: the loader refuses two roots of the same name, so
            // at most one fits.
            for (const auto& r : scene.roots) {
                if (r->name() == part) {
                    o = r.get();
                }
            }
        } else {
            o = o->findChild(part);
        }
        // This has to come before the next turn, because a null object there means "start at the
        // roots". Without it, "A/x/B" with no x under A would go on to look for a root named B.
        if (o == nullptr) {
            throw std::runtime_error("no object " + path);
        }
        // Leaving here is required, not a shortcut: npos + 1 wraps round to 0, and the walk would
        // start over from the first part.
        if (slash == std::string::npos) {
            break;
        }
        from = slash + 1;
    }
    return *o;
}

// Gets a script by its position, which is the order the loader attached them in, so it also checks
// that order. An index past the end throws from at(), and a script of another class gives a null
// cast and the error below.
template <class T> T& script(host::Object& o, std::size_t index) {
    auto* s = dynamic_cast<T*>(o.scripts().at(index).get());
    if (s == nullptr) {
        throw std::runtime_error("script " + std::to_string(index) + " of " + o.name() +
                                 " has another class");
    }
    return *s;
}

/// The first SIZE characters of the message, so a table can name the part of it that matters.
std::string head(const std::string& message, std::size_t size) {
    // A message shorter than size comes back whole, without an exception, so the comparison in the
    // test fails and shows what was there.
    return message.substr(0, size);
}

// Turns the outcome of a load into text the tables can compare. Only host::LoadError is caught:
// any other exception passes through and fails the test, so a loader that lets a parser or file
// system exception escape does not go unnoticed.
std::string loadError(const std::function<void()>& load) {
    try {
        load();
    } catch (const host::LoadError& e) {
        return e.what();
    }
    // A marker no expected message begins with, so a bad file that loads after all shows up as a
    // plain mismatch.
    return "(loaded)";
}

// ---- errors ----

struct BadScene {
    // Names the row in the trace of a failed check, since the scene text alone can be hard to
    // recognise.
    const char* what;
    // A plain pointer, so it suits literals only. Texts put together at run time are kept in
    // strings outside this struct.
    const char* text;
    std::string message; ///< the start of the message; `$T/` stands for the fixture's template folder
};

// Each row is one mistake, and its message reads file, place, reason. The place is "/" for the
// file as a whole, a position such as objects[1] where an object has no usable name, and otherwise
// the object's path followed by the keys, as in Canvas/B.components.box.size. Rows are compared up
// to the length of the expected text, so a row may stop before a long tail.
TEST(Loader, RejectsBadInputWithOneMessageAndBuildsNothing) {
    const std::vector<BadScene> cases = {
        // The text itself.
        {"not JSON", "{\"objects\": [}", "t.json: /: not valid JSON: line 1, column 14: syntax error"},
        {"not JSON, later line", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}",
         "t.json: /: not valid JSON: line 3, column 18: syntax error"},
        {"number beyond any range", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})",
         "t.json: /: not valid JSON: number overflow parsing '1e999'"},
        {"key written twice", R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})",
         "t.json: objects[0].tag: key written twice"},
        {"scene not an object", "[]", "t.json: /: expected a JSON object"},
        // Unknown keys at every level.
        {"unknown scene key", R"({"object": []})",
         "t.json: object: unknown key (expected one of templates, objects)"},
        {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})",
         "t.json: A.colour: unknown key (expected one of name, tag, active, position, scale, rotation, "
         "layer, use, "
         "components, scripts, children)"},
        {"unknown component", R"({"objects": [{"name": "A", "components": {"sprite": {}}}]})",
         "t.json: A.components.sprite: unknown key"},
        {"unknown component key", R"({"objects": [{"name": "A", "components": {"box": {"sise": [1, 1]}}}]})",
         "t.json: A.components.box.sise: unknown key (expected one of size, offset, enabled)"},
        {"unknown particles key",
         R"({"objects": [{"name": "A", "components": {"particles": {"speed": 1}}}]})",
         "t.json: A.components.particles.speed: unknown key (expected one of playOnAwake, rate, color, "
         "style, "
         "duration)"},
        {"unknown animation state key",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"up": {"speed": 1}}}}}]})",
         "t.json: A.components.animator.states.up.speed: unknown key (expected one of length, loop, keys, "
         "events)"},
        {"unknown animation key key",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"up": {"keys": [{"x": 1}]}}}}}]})",
         "t.json: A.components.animator.states.up.keys[0].x: unknown key (expected one of t, position, "
         "rotation, "
         "scale, alpha)"},
        {"unknown animation event key",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"up": {"events": [{"at": 0}]}}}}}]})",
         "t.json: A.components.animator.states.up.events[0].at: unknown key (expected one of t, method)"},
        {"unknown script entry key",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "field": {}}]}]})",
         "t.json: A.scripts.LoaderProbe.field: unknown key (expected one of class, enabled, fields)"},
        {"unknown binding key",
         R"({"objects": [{"name": "A", "components": {"button": {"onClick": [{"object": ".", "call": "x"}]}}}]})",
         "t.json: A.components.button.onClick[0].call: unknown key (expected one of object, script, method)"},
        // Names.
        {"missing name of a root", R"({"objects": [{"name": "A"}, {"tag": "x"}]})",
         "t.json: objects[1]: missing name"},
        {"missing name of a child", R"({"objects": [{"name": "Canvas", "children": [{"tag": "x"}]}]})",
         "t.json: Canvas.children[0]: missing name"},
        {"name not text", R"({"objects": [{"name": 3}]})", "t.json: objects[0].name: expected text"},
        {"name with a slash", R"({"objects": [{"name": "a/b"}]})",
         "t.json: objects[0].name: \"a/b\" cannot name"},
        {"duplicate sibling",
         R"({"objects": [{"name": "Canvas", "children": [{"name": "B"}, {"name": "B"}]}]})",
         "t.json: Canvas/B: another child of Canvas has this name"},
        {"duplicate root", R"({"objects": [{"name": "A"}, {"name": "A"}]})",
         "t.json: A: another root object has this name"},
        // Wrong types and values.
        {"position not a number", R"({"objects": [{"name": "A", "position": ["x", 0, 0]}]})",
         "t.json: A.position[0]: expected a number"},
        {"position of two", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "t.json: A.position: expected a list of 3 numbers"},
        {"active not a bool", R"({"objects": [{"name": "A", "active": "yes"}]})",
         "t.json: A.active: expected true or false"},
        {"layer below the scene's own", R"({"objects": [{"name": "A", "layer": -1}]})",
         "t.json: A.layer: expected an integer from 0 to 100"},
        {"children not a list", R"({"objects": [{"name": "A", "children": {}}]})",
         "t.json: A.children: expected a list"},
        {"deep component value",
         R"({"objects": [{"name": "Canvas", "children": [{"name": "B", "components": {"box": {"size": 3}}}]}]})",
         "t.json: Canvas/B.components.box.size: expected a list of 2 numbers"},
        {"colour out of range",
         R"({"objects": [{"name": "A", "components": {"image": {"color": [1, 1, 1, 2]}}}]})",
         "t.json: A.components.image.color[3]: a colour component goes from 0 to 1"},
        {"body type", R"({"objects": [{"name": "A", "components": {"body": {"type": 2}}}]})",
         "t.json: A.components.body.type: expected an integer from 0 to 1"},
        {"empty box", R"({"objects": [{"name": "A", "components": {"box": {"size": [0, 1]}}}]})",
         "t.json: A.components.box.size[0]: 0 is out of bounds: expected a number from 0.01 to 100000"},
        {"animation event without method",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"walk": {"events": [{"t": 1}]}}}}}]})",
         "t.json: A.components.animator.states.walk.events[0]: missing method"},
        // Templates.
        {"unknown template", R"({"objects": [{"name": "A", "use": "nope"}]})",
         "t.json: A.use: unknown template \"nope\""},
        {"unknown template under a template",
         R"({"templates": {"kid": {"use": "nope"}}, "objects": [{"name": "A", "use": "kid"}]})",
         "t.json: A.use: unknown template \"nope\" (used by template \"kid\")"},
        {"template cycle in the file",
         R"({"templates": {"a": {"use": "b"}, "b": {"use": "a"}}, "objects": [{"name": "A", "use": "a"}]})",
         "t.json: A.use: template cycle a -> b -> a"},
        {"template cycle through files", R"({"objects": [{"name": "A", "use": "loader_cycleA"}]})",
         "t.json: A.use: template cycle loader_cycleA -> loader_cycleB -> loader_cycleA"},
        {"template file not JSON", R"({"objects": [{"name": "A", "use": "loader_broken"}]})",
         "$T/loader_broken.json: /: not valid JSON: line 2, column 17"},
        {"template file not one object", R"({"objects": [{"name": "A", "use": "loader_list"}]})",
         "$T/loader_list.json: /: a template file holds one JSON object"},
        {"template not an object", R"({"templates": {"kid": []}, "objects": []})",
         "t.json: templates.kid: expected a JSON object"},
        {"template brings a bad key",
         R"({"templates": {"kid": {"size": 1}}, "objects": [{"name": "A", "use": "kid"}]})",
         "t.json: A.size: unknown key"},
        // Scripts and their fields.
        {"unknown class", R"({"objects": [{"name": "A", "scripts": [{"class": "Nope"}]}]})",
         "t.json: A.scripts.Nope: unknown script class \"Nope\""},
        {"script without class", R"({"objects": [{"name": "A", "scripts": [{"enabled": true}]}]})",
         "t.json: A.scripts[0]: missing class"},
        {"unknown field",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"nope": 1}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.nope: unknown field of LoaderProbe"},
        {"int too big",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"count": 2147483648}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.count: 2147483648 is out of the range of a 32-bit integer"},
        {"int too small",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"count": -2147483649}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.count: -2147483649 is out of the range of a 32-bit integer"},
        {"int with a fraction",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"count": 2.5}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.count: expected an integer, not 2.5"},
        {"bool field given a number",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"flag": 1}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.flag: expected true or false"},
        {"text field given a number",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"word": 3}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.word: expected text"},
        {"reference given a number",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": 3}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: expected object path"},
        {"list given a path",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"targets": "A"}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.targets: expected list of object paths"},
        {"clip given a number",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"clip": 3}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.clip: expected audio clip path"},
        // Paths.
        {"path to nothing",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": "A/x"}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: \"A/x\" resolves to nothing: A has no child \"x\""},
        {"path from an unknown root",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": "Nowhere"}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: \"Nowhere\" resolves to nothing: no root object "
         "\"Nowhere\""},
        {"list member to nothing",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"targets": [".", "./x"]}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.targets[1]: \"./x\" resolves to nothing: A has no child "
         "\"x\""},
        {"path to the scene",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": ".."}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: \"..\" names the scene, not an object"},
        {"path above the root",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": "../../A"}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: \"../../A\" goes above the scene root"},
        {"path with an empty part",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"target": "A//x"}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.target: \"A//x\" is not an object path"},
        // Component fields name an object that must carry the component.
        {"body field",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"rb": "."}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.rb: A has no physics body"},
        {"audio field",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"sound": "."}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.sound: A has no audio source"},
        {"particles field",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {"sparks": "."}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.sparks: A has no particle effect"},
        {"text field",
         R"({"objects": [{"name": "A", "components": {"image": {}}, "scripts": [{"class": "LoaderProbe", "fields": {"label": "."}}]}]})",
         "t.json: A.scripts.LoaderProbe.fields.label: A has no text"},
        // Button bindings.
        {"binding to nothing",
         R"({"objects": [{"name": "A", "components": {"button": {"onClick": [{"object": "B", "script": "LoaderProbe", "method": "Ping"}]}}}]})",
         "t.json: A.components.button.onClick[0].object: \"B\" resolves to nothing"},
        {"binding of an unknown class",
         R"({"objects": [{"name": "A", "components": {"button": {"onClick": [{"object": ".", "script": "Nope", "method": "Ping"}]}}}]})",
         "t.json: A.components.button.onClick[0].script: unknown script class \"Nope\""},
        {"binding of a class the object lacks",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe"}], "components": {"button": {"onClick": [{"object": ".", "script": "LoaderHelper", "method": "Pong"}]}}}]})",
         "t.json: A.components.button.onClick[0].script: A has no script LoaderHelper"},
        {"binding of an unknown method",
         R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe"}], "components": {"button": {"onClick": [{"object": ".", "script": "LoaderProbe", "method": "Pong"}]}}}]})",
         "t.json: A.components.button.onClick[0].method: LoaderProbe has no method \"Pong\""},
        {"binding without method",
         R"({"objects": [{"name": "A", "components": {"button": {"onClick": [{"object": ".", "script": "LoaderProbe"}]}}}]})",
         "t.json: A.components.button.onClick[0]: missing method"},
        {"default state the animator lacks",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"up": {}}, "default": "down"}}}]})",
         "t.json: A.components.animator.default: no state \"down\" to play by default"},
        {"unknown particle style",
         R"({"objects": [{"name": "A", "components": {"particles": {"style": "fog"}}}]})",
         "t.json: A.components.particles.style: expected one of spray, sparkle, water, pour, steam"},
    };
    const auto loader = townLoader();
    // Errors in a template file name that file by its full path, which depends on where the
    // fixtures lie, so the table cannot spell it out. The slash at the end stands in for the one
    // in "$T/".
    const std::string templates = (kTown / "templates").string() + "/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected = c.message;
        // Replaces the three characters "$T/", so "$T/loader_list.json" becomes the real path of
        // that file. Rows about t.json itself pass unchanged.
        if (expected.starts_with("$T/")) {
            expected.replace(0, 3, templates);
        }
        // The result is dropped on purpose. Should a bad text load after all, the scene dies at
        // the end of this statement, before the count of live scripts is checked.
        const std::string message = loadError([&] { (void)loader.loadText(c.text, "t.json"); });
        // Comparing the head shows only the part the row cares about; the full message is added so
        // that a failure can be understood without running it again.
        EXPECT_EQ(head(message, expected.size()), expected) << message;
        EXPECT_EQ(liveProbes, 0) << "a script of the rejected file is still alive";
    }
}

/// A file of N objects each the only child of the one before.
std::string nestedObjects(int n) {
    // First n openings, then n closings. For n = 2 the list holds {"name": "o", "children":
    // [{"name": "o", "children": []}]}. The equal names are allowed because no two of these
    // objects are siblings.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < n; ++i) {
        s += R"({"name": "o", "children": [)";
    }
    for (int i = 0; i < n; ++i) {
        s += "]}";
    }
    return s + "]}";
}

/// Templates t0 .. tN-1, each with COPIES children that use the next one.
std::string templateTower(int n, int copies) {
    // The text grows with n * copies, but the objects it asks for grow as a power. With n = 12 and
    // copies = 10 the levels hold 1, 10, 100 and so on up to 10^11 objects, from about 110 child
    // entries. With copies = 1 it is a plain chain of n objects.
    std::string s = R"({"templates": {)";
    for (int i = 0; i < n; ++i) {
        s += "\"t" + std::to_string(i) + R"(": {"name": "x", "children": [)";
        // The condition on i leaves the last template without children. Otherwise it would use a
        // template t<n> that does not exist, and the load would fail for that reason instead of
        // the limit under test.
        for (int k = 0; i + 1 < n && k < copies; ++k) {
            // Children are numbered c0, c1 and so on because siblings may not share a name. The
            // std::string around the literal is needed, as two character pointers cannot be added.
            s += (k > 0 ? "," : "") + std::string(R"({"name": "c)") + std::to_string(k) + R"(", "use": "t)" +
                 std::to_string(i + 1) + "\"}";
        }
        s += "]}";
        // No comma after the last template: JSON does not allow one there, and the file would be
        // refused as a syntax error.
        s += i + 1 < n ? "," : "";
    }
    // The root's own name wins over the "x" of its template, as do the names of the children,
    // which is why the expected places read r/c0/c0.
    return s + R"(}, "objects": [{"name": "r", "use": "t0"}]})";
}

// The name "big" occurs three times on the way from a to c, yet no template asks for itself. A
// cycle check that refused any template already in use further up would wrongly reject this file.
TEST(Loader, AnObjectsOwnChildrenMayUseItsTemplateAgain) {
    // Written out in the file, they end where the file does: no cycle, and the scales nest.
    const std::string text = R"({"templates": {"big": {"name": "b", "scale": [10, 10, 1]}},
        "objects": [{"name": "a", "use": "big", "children": [{"name": "b", "use": "big",
            "children": [{"name": "c", "use": "big"}]}]}]})";
    const auto scene = townLoader().loadText(text, "t.json");
    ASSERT_EQ(scene.roots.size(), 1U);
    const host::Object& c = *scene.roots[0]->children().at(0)->children().at(0);
    EXPECT_EQ(c.name(), "c");
    // Each of the three objects takes a scale of 10 from the template and parents multiply: 10 *
    // 10 * 10 = 1000.
    EXPECT_DOUBLE_EQ(c.lossyScale().x, 1000);
}

// Texts built to exhaust the stack, memory or time if the loader followed them blindly. The three
// tables are read side by side by index, so a row added, removed or moved in one needs the same
// change in the other two; nothing checks that their lengths agree.
TEST(Loader, HostileFilesEndInOneShortLineAndNeverRunAway) {
    // Here the message gives the start, mostly the place where the loader stopped. Rows whose text
    // is generated or very long take it from the list below.
    const std::vector<BadScene> cases = {
        {"objects nested ten thousand deep", "", "t.json: objects[0].children[0]"},
        {"a value nested a hundred thousand deep", "", "t.json: objects[0].scripts[0].fields.note[0][0]"},
        {"a template whose child uses it",
         R"({"templates": {"t": {"name": "x", "children": [{"name": "y", "use": "t"}]}},
           "objects": [{"name": "r", "use": "t"}]})",
         R"(t.json: r/y.use: template cycle t -> t (through the children's "use"))"},
        {"two templates reaching each other through children",
         R"({"templates": {"a": {"name": "x", "children": [{"name": "y", "use": "b"}]},
                           "b": {"name": "z", "use": "c", "children": [{"name": "w", "use": "a"}]},
                           "c": {"tag": "t"}},
           "objects": [{"name": "r", "use": "a"}]})",
         R"(t.json: r/y/w.use: template cycle a -> b -> c -> a (through the children's "use"))"},
        {"a tower of templates too deep", "", "t.json: r/c0/c0/c0"},
        {"templates multiplying into millions of objects", "", "t.json: r/c0/c0/c0"},
        {"control characters and a huge key", "", "t.json: objects[0].\\x0a\\x1bkkkk"},
    };
    // The 60-level chain is past the 40 levels allowed but has few objects. The 12-level tower
    // stays within the depth, so it is the number of objects that stops it. The last key has the
    // JSON escapes for a line feed and for character 1b before its 100000 letters, which makes
    // 100002 bytes once decoded, and the message shows the two as \x0a and \x1b.
    std::vector<std::string> texts = {
        nestedObjects(10'000),
        R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderHelper", "fields": {"note": )" +
            std::string(100'000, '[') + std::string(100'000, ']') + "}}]}]}",
        cases[2].text,
        cases[3].text,
        templateTower(60, 1),
        templateTower(12, 10),
        R"({"objects": [{"name": "A", ")" + std::string("\\n\\u001b") + std::string(100'000, 'k') +
            R"(": 1}]})"};
    // Searched for anywhere in the message, because the place before them has a length that
    // depends on where the limit was met. Ten thousand nested objects are past the 40 object
    // levels too, but the limit of 100 levels in the text is met first and is the one reported.
    const std::vector<const char*> endings = {"nested deeper than 100 levels",
                                              "nested deeper than 100 levels",
                                              "",
                                              "",
                                              "objects nested deeper than 40 levels",
                                              "more than 50000 objects in one scene",
                                              "a key of 100002 bytes (at most 10000)"};
    const auto loader = townLoader();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        const std::string message = loadError([&] { (void)loader.loadText(texts[i], "t.json"); });
        EXPECT_EQ(head(message, cases[i].message.size()), cases[i].message) << message;
        EXPECT_NE(message.find(endings[i]), std::string::npos) << message;
        // A line feed inside a key must come out escaped, or one error would spread over several
        // log lines. The length bound below holds even for the key of 100002 bytes, so the message
        // has to shorten what it quotes.
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_LT(message.size(), 1300U);
        EXPECT_EQ(liveProbes, 0);
    }
}

// Every text a scene file carries has its bound, and one past it gets the message of its kind,
// short whatever the text: a path of megabytes costs one line, not a copy in every message.
TEST(Loader, EveryTextIsBoundedWithTheWordsOfItsKind) {
    // One character past the limit of 10000, with its neighbour exactly on it, so a bound that is
    // off by one either way is caught.
    const std::string big(10'001, 'p');
    const std::string ok(10'000, 'p');
    // Puts the given text into the "fields" of a LoaderProbe on object A. The caller writes the
    // keys and quotes itself, which lets the rows splice a long value in between.
    const auto probe = [](const std::string& fields) {
        return R"({"objects": [{"name": "A", "scripts": [{"class": "LoaderProbe", "fields": {)" + fields +
               "}}]}]}";
    };
    // The text is an owned string, unlike in BadScene: these rows are joined at run time, and a
    // pointer into such a temporary would dangle once the table is built.
    struct Row {
        const char* what;
        std::string text;
        std::string message;
    };
    // The same long value is named after its role: a tag, a sound path, a state name. The length
    // is judged before the meaning: the last row is nothing but 10 << 20 = 10485760 slashes, which
    // would otherwise be refused for its empty parts. The class name is placed by index,
    // scripts[0], since the entry has no usable class to be named after.
    const std::vector<Row> rows = {
        {"a name", R"({"objects": [{"name": ")" + big + "\"}]}", "a name of 10001 characters"},
        {"a tag", R"({"objects": [{"name": "A", "tag": ")" + big + "\"}]}",
         "A.tag: a tag of 10001 characters"},
        {"a picture path",
         R"({"objects": [{"name": "A", "components": {"image": {"picture": ")" + big + "\"}}}]}",
         "A.components.image.picture: a picture path of 10001 characters (at most 10000)"},
        {"a sound path of an audio source",
         R"({"objects": [{"name": "A", "components": {"audio": {"clip": ")" + big + "\"}}}]}",
         "A.components.audio.clip: a sound path of 10001 characters"},
        {"a sound path of a script", probe(R"("clip": ")" + big + "\""),
         "A.scripts.LoaderProbe.fields.clip: a sound path of 10001 characters"},
        {"a sound path in a list", probe(R"("clips": ["a", ")" + big + "\"]"),
         "A.scripts.LoaderProbe.fields.clips[1]: a sound path of 10001 characters"},
        {"a reference", probe(R"("target": ")" + big + "\""),
         "A.scripts.LoaderProbe.fields.target: an object path of 10001 characters"},
        {"a reference in a list", probe(R"("targets": [null, ")" + big + "\"]"),
         "A.scripts.LoaderProbe.fields.targets[1]: an object path of 10001 characters"},
        {"a script's text", probe(R"("word": ")" + big + "\""),
         "A.scripts.LoaderProbe.fields.word: a text of 10001 characters"},
        {"a template name", R"({"objects": [{"name": "A", "use": ")" + big + "\"}]}",
         "A.use: a template name of 10001 characters"},
        {"a class name", R"({"objects": [{"name": "A", "scripts": [{"class": ")" + big + "\"}]}]}",
         "A.scripts[0].class: a class name of 10001 characters"},
        {"a binding's method",
         R"({"objects": [{"name": "A", "components": {"button": {"onClick": [{"object": ".", "script": "S", "method": ")" +
             big + "\"}]}}}]}",
         "A.components.button.onClick[0].method: a method name of 10001 characters"},
        {"an animation event's method",
         R"({"objects": [{"name": "A", "components": {"animator": {"states": {"s": {"length": 1, "events": [{"t": 0, "method": ")" +
             big + "\"}]}}}}}]}",
         "A.components.animator.states.s.events[0].method: a method name of 10001 characters"},
        {"an animator's default state",
         R"({"objects": [{"name": "A", "components": {"animator": {"default": ")" + big + "\"}}}]}",
         "A.components.animator.default: a state name of 10001 characters"},
        {"a key", R"({"objects": [{"name": "A", ")" + big + "\": 1}]}",
         "a key of 10001 bytes (at most 10000)"},
        {"an object path of ten megabytes", probe(R"("target": ")" + std::string(10 << 20, '/') + "\""),
         "A.scripts.LoaderProbe.fields.target: an object path of 10485760 characters"},
    };
    const auto loader = townLoader();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string message = loadError([&] { (void)loader.loadText(row.text, "t.json"); });
        // The message is cut to 300 characters when printed, because the very failure looked for
        // here is a message that carries the whole text, megabytes of it.
        EXPECT_NE(message.find(row.message), std::string::npos) << head(message, 300);
        EXPECT_LT(message.size(), 1300U);
    }
    // At the bound itself each loads (or fails for another reason: here, a file nobody has).
    const auto scene = loader.loadText(probe(R"("word": ")" + ok + R"(", "clip": ")" + ok + "\""), "t.json");
    // Only the clip is looked up as a file; the equally long word adds nothing. A name of 10000
    // characters is longer than common file systems allow, so the lookup may end in an error
    // instead of a plain "not found", and that still has to count as missing.
    EXPECT_EQ(scene.missingAssets.size(), 1U);
}

TEST(Loader, ScenesAreLoadedByNameFromTheScenesFolder) {
    const auto loader = townLoader();
    // A scene is asked for without ".json", and the scene's own name has no ending either.
    EXPECT_EQ(loader.load("town").name, "town");
    EXPECT_EQ(loadError([&] { (void)loader.load("nope"); }),
              (kTown / "nope.json").string() + ": /: no such scene file");
    // Refused for its form, with other words than a missing file gets: a scene name may not lead
    // out of the scenes folder.
    EXPECT_EQ(loadError([&] { (void)loader.load("../town"); }),
              (kTown / "../town.json").string() + ": /: \"../town\" is not a scene name");
}

// A scene file that is a FIFO would wait for a writer for ever: it is no scene file, at once.
TEST(Loader, AFifoIsNoSceneFileAndNothingWaitsOnIt) {
    const testkit::TempDir dir("loader-fifo");
    // Has to be an ASSERT. If the pipe could not be made, the load would give the very same
    // message for a file that is not there, and the test would pass without having tried a pipe.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.json").c_str(), 0644), 0);
    const host::Loader loader(dir.path(), dir.path());
    EXPECT_EQ(loadError([&] { (void)loader.load("pipe"); }),
              (dir.path() / "pipe.json").string() + ": /: no such scene file");
}

TEST(Loader, FirstSceneComesFromGameJson) {
    EXPECT_EQ(townLoader().firstScene(), "town");

    const testkit::TempDir tmp{"loader-first-scene"};
    const fs::path& dir = tmp.path();
    // firstScene also checks that the scene it names has a file, so Menu.json must exist for the
    // good row. The stream is a temporary and closes at the end of the statement, which puts the
    // text on disk before anything reads it.
    std::ofstream(dir / "Menu.json") << R"({"objects": []})";
    const std::string game = (dir / "game.json").string();
    // One loader is used while game.json changes under it, so the test also requires that
    // firstScene reads the file again on each call.
    const host::Loader loader(dir, dir);
    // Pairs of the file's text and the start of the expected message; a row without a message is
    // the one that must succeed.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"first": "Menu"})", ""},
        {R"({"first": 3})", game + ": first: expected text"},
        {R"({"frist": "Menu"})", game + ": frist: unknown key"},
        {R"({})", game + ": /: missing first"},
        {R"({"first": "Nowhere"})", game + ": first: no scene file"},
        {R"({"first": )", game + ": /: not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // Opening the stream truncates the file, so a short text leaves no remains of the longer
        // one before it.
        std::ofstream(dir / "game.json") << text;
        if (message.empty()) {
            EXPECT_EQ(loader.firstScene(), "Menu");
        } else {
            const std::string got = loadError([&] { (void)loader.firstScene(); });
            EXPECT_EQ(head(got, message.size()), message) << got;
        }
    }
    fs::remove(dir / "game.json");
    EXPECT_EQ(loadError([&] { (void)loader.firstScene(); }), game + ": /: cannot read the file");
}

// ---- templates ----

TEST(Loader, TemplatesMergeUnderTheObjectsOwnKeys) {
    // Kept in a local for the whole test: the references taken below point into its objects.
    const auto scene = townLoader().load("town");
    host::Object& boy = at(scene, "Town/Boy");

    // Plain values: the object's own win, the rest comes down the chain kid <- loader_person.
    EXPECT_EQ(boy.tag(), "Player");
    EXPECT_EQ(boy.localScale(), (host::Vec3{2, 2, 1}));
    EXPECT_EQ(boy.localPosition(), (host::Vec3{1, 2, 0}));
    // Components merge key by key: the box keeps the template's offset under the object's size.
    ASSERT_NE(boy.find<host::BoxCollider>(), nullptr);
    EXPECT_EQ(boy.find<host::BoxCollider>()->size, (host::Vec2{50, 90}));
    EXPECT_EQ(boy.find<host::BoxCollider>()->offset, (host::Vec2{0, 10}));
    ASSERT_NE(boy.find<host::CircleCollider>(), nullptr);
    EXPECT_EQ(boy.find<host::CircleCollider>()->radius, 3);

    // Scripts: the template's entries first; an entry of a class the template has merges into
    // it, a second one of that class is added.
    ASSERT_EQ(boy.scripts().size(), 3U);
    // The positions follow from the merge: the template's two entries keep places 0 and 1, and the
    // added one comes after them at 2. Casting by class at a fixed index therefore checks the
    // order as well.
    auto& helper = script<LoaderHelper>(boy, 0);
    EXPECT_FALSE(helper.enabled());
    EXPECT_EQ(helper.note, "from kid");
    EXPECT_TRUE(helper.loud);
    auto& probe = script<LoaderProbe>(boy, 1);
    EXPECT_TRUE(probe.enabled());
    EXPECT_EQ(probe.count, 5);
    EXPECT_EQ(probe.word, "kid");
    // A list field is replaced, not merged member by member.
    ASSERT_EQ(probe.targets.size(), 1);
    EXPECT_EQ(probe.targets[0].get(), &at(scene, "Town/Lamp"));
    // Children come from the template, and a relative path reaches them.
    EXPECT_EQ(probe.target.get(), &at(scene, "Town/Boy/hand"));
    auto& second = script<LoaderProbe>(boy, 2);
    EXPECT_FALSE(second.enabled());
    EXPECT_EQ(second.word, "second");
    // 7 is the default of the class, against 5 in the merged entry above. The added entry starts
    // afresh and takes no fields from the template's entry of the same class.
    EXPECT_EQ(second.count, 7);

    // The object's own children replace the template's.
    host::Object& girl = at(scene, "Town/Girl");
    // Exactly one child: had the two lists been merged by name, the template's child would still
    // be there beside the bag.
    ASSERT_EQ(girl.childCount(), 1);
    EXPECT_EQ(girl.child(0).name(), "bag");
    auto& girlProbe = script<LoaderProbe>(girl, 1);
    ASSERT_EQ(girlProbe.targets.size(), 3);
    EXPECT_EQ(girlProbe.targets[2].get(), &at(scene, "Town/Bench"));
}

// ---- wiring ----

TEST(Loader, WiresPathsListsAndComponentFieldsAfterTheWholeTree) {
    const auto scene = townLoader().load("wiring");
    host::Object& early = at(scene, "Early");
    host::Object& kid = at(scene, "Early/Kid");
    host::Object& late = at(scene, "Late");
    host::Object& leaf = at(scene, "Late/Deep/Leaf");
    auto& probe = script<LoaderProbe>(kid, 0);

    // A path may point at an object built after the script.
    EXPECT_EQ(probe.target.get(), &leaf);
    // ".", "..", siblings, an empty member, a step down and back, two steps up.
    ASSERT_EQ(probe.targets.size(), 6);
    // Relative paths start at the object that carries the script, so "." is Kid itself and not the
    // root it stands under.
    EXPECT_EQ(probe.targets[0].get(), &kid);
    EXPECT_EQ(probe.targets[1].get(), &early);
    EXPECT_EQ(probe.targets[2].get(), &at(scene, "Early/Sib"));
    // An empty member keeps its place, so the ones after it do not move up. Using it throws
    // host::Fault, as the next check shows, instead of following a null pointer.
    EXPECT_EQ(probe.targets[3].get(), nullptr);
    EXPECT_THROW(probe.targets[3]->name(), host::Fault);
    EXPECT_EQ(probe.targets[4].get(), &kid);
    // From Kid the first step up is Early and the second the scene itself, from where Late is
    // named as a root. A path may pass through the scene like this, but one that ends there is
    // refused.
    EXPECT_EQ(probe.targets[5].get(), &late);
    EXPECT_EQ(probe.targets.label(), "targets");

    // These compare addresses, not values: the field has to refer to the component in the tree, so
    // that a change made through one is seen through the other.
    EXPECT_EQ(&*probe.rb, late.find<host::Body>());
    EXPECT_EQ(&*probe.sound, at(scene, "Early/Kid/Pocket").find<host::AudioSource>());
    EXPECT_EQ(&*probe.sparks, leaf.find<host::Particles>());
    EXPECT_EQ(&*probe.label, early.find<host::Text>());
    EXPECT_EQ(probe.label->text, "hello");

    EXPECT_EQ(probe.clip.path, "sounds/present.wav");
    ASSERT_EQ(probe.clips.size(), 2U);
    // A clip whose file is missing still keeps its path, so the field alone does not tell that the
    // sound is absent.
    EXPECT_EQ(probe.clips[0].path, "sounds/missing.wav");
    // The smallest 32-bit integer, which must load although one less is refused. It is written as
    // a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(probe.count, -2147483647 - 1);
    EXPECT_EQ(probe.speed, 2.5);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.word, "hello");

    // Button bindings hold their object and name a script and method it has.
    const auto& onClick = early.find<host::Button>()->onClick;
    ASSERT_EQ(onClick.size(), 2U);
    // A binding does not keep its target alive, hence the lock: it gives null once the object is
    // gone. Here the scene still holds it.
    EXPECT_EQ(onClick[0].target.lock().get(), &kid);
    // The path stays as written, relative to Early, although the target is already resolved.
    EXPECT_EQ(onClick[0].targetPath, "./Kid");
    EXPECT_EQ(onClick[0].script, "LoaderProbe");
    EXPECT_EQ(onClick[0].method, "Ping");
    EXPECT_EQ(onClick[1].target.lock().get(), &late);

    // Pictures and clips that are not on disk are listed, once each; the load goes on.
    auto missing = scene.missingAssets;
    // Sorted in a copy, so the test does not depend on the order in which the loader came across
    // the files.
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, (std::vector<std::string>{"pictures/gone.svg", "sounds/missing.wav"}));
}

// Sets the component keys on a single object and reads them back one by one, so a key that is
// accepted but then dropped is caught. A new component key belongs both in this text and in the
// checks below it.
TEST(Loader, ReadsEveryComponentKey) {
    const auto scene = townLoader().loadText(R"({"objects": [{
        "name": "A", "tag": "Ball", "active": false, "rotation": [0, 0, 45],
        "components": {
          "box": {"size": [3, 4], "offset": [1, 2], "enabled": false},
          "circle": {"radius": 2, "offset": [-1, 0], "enabled": false},
          "body": {"type": 1, "gravityScale": 0.5, "constraints": 7, "bounce": 0.25},
          "image": {"picture": "p.svg", "size": [10, 20], "color": [0.5, 0.25, 0, 1], "enabled": false},
          "button": {"enabled": false},
          "text": {"text": "12:00", "size": 48, "color": [1, 0, 0, 0.5]},
          "animator": {"enabled": false, "states": {"wave": {"length": 2, "loop": true,
            "keys": [{"t": 0, "position": [0, 0, 0]}, {"t": 1, "rotation": [0, 0, 90], "scale": [2, 2, 1], "alpha": 0.5}],
            "events": [{"t": 1.5, "method": "Ping"}]}}},
          "audio": {"clip": "sounds/present.wav", "loop": true, "playOnAwake": true, "volume": 0.5, "pitch": 2},
          "particles": {"playOnAwake": false, "rate": 5, "color": [0, 1, 0, 1], "style": "steam", "duration": 2}
        }}]})",
                                             "components.json");
    ASSERT_EQ(scene.roots.size(), 1U);
    const host::Object& a = *scene.roots[0];
    // The name is that of the file without ".json", also when the text comes from memory.
    EXPECT_EQ(scene.name, "components");
    EXPECT_EQ(a.tag(), "Ball");
    // Being inactive, or having its components switched off, does not keep an object from being
    // built in full.
    EXPECT_FALSE(a.activeSelf());
    EXPECT_EQ(a.localRotation().z, 45);

    EXPECT_EQ(a.find<host::BoxCollider>()->size, (host::Vec2{3, 4}));
    EXPECT_EQ(a.find<host::BoxCollider>()->offset, (host::Vec2{1, 2}));
    EXPECT_FALSE(a.find<host::BoxCollider>()->enabled);
    EXPECT_EQ(a.find<host::CircleCollider>()->radius, 2);
    EXPECT_EQ(a.find<host::CircleCollider>()->offset, (host::Vec2{-1, 0}));
    EXPECT_FALSE(a.find<host::CircleCollider>()->enabled);
    // The scene gives the bare numbers 1 and 7 and the checks use the named constants. Renumbering
    // the constants would change the meaning of existing scene files, and this is where it would
    // show.
    EXPECT_EQ(a.find<host::Body>()->type, host::Body::kKinematic);
    EXPECT_EQ(a.find<host::Body>()->gravityScale, 0.5);
    EXPECT_EQ(a.find<host::Body>()->constraints, host::Body::kFreezeAll);
    EXPECT_EQ(a.find<host::Body>()->bounce, 0.25);
    EXPECT_EQ(a.find<host::Image>()->picture, "p.svg");
    EXPECT_EQ(a.find<host::Image>()->size, (host::Vec2{10, 20}));
    EXPECT_EQ(a.find<host::Image>()->color, (host::Color{0.5, 0.25, 0, 1}));
    EXPECT_FALSE(a.find<host::Image>()->enabled);
    EXPECT_FALSE(a.find<host::Button>()->enabled);
    EXPECT_EQ(a.find<host::Text>()->text, "12:00");
    EXPECT_EQ(a.find<host::Text>()->size, 48);
    EXPECT_EQ(a.find<host::Text>()->color, (host::Color{1, 0, 0, 0.5}));

    const host::Animator& anim = *a.find<host::Animator>();
    EXPECT_FALSE(anim.enabled);
    // Stops the test here if the state is missing; the at() on the next line would throw instead.
    ASSERT_EQ(anim.states.count("wave"), 1U);
    const host::AnimationState& wave = anim.states.at("wave");
    EXPECT_EQ(wave.length, 2);
    EXPECT_TRUE(wave.loop);
    ASSERT_EQ(wave.keys.size(), 2U);
    EXPECT_EQ(wave.keys[0].position, (host::Vec3{0, 0, 0}));
    // What a key does not mention stays without a value and does not become zero, so an absent
    // rotation can be told from a rotation of 0.
    EXPECT_FALSE(wave.keys[0].rotation.has_value());
    EXPECT_FALSE(wave.keys[0].alpha.has_value());
    EXPECT_EQ(wave.keys[1].t, 1);
    EXPECT_EQ(wave.keys[1].rotation, (host::Vec3{0, 0, 90}));
    EXPECT_EQ(wave.keys[1].scale, (host::Vec3{2, 2, 1}));
    EXPECT_EQ(wave.keys[1].alpha, 0.5);
    EXPECT_FALSE(wave.keys[1].position.has_value());
    ASSERT_EQ(wave.events.size(), 1U);
    EXPECT_EQ(wave.events[0].t, 1.5);
    // The object has no scripts at all, and the file still loads. Unlike a button binding, the
    // method of an animation event is not matched against a class at load time.
    EXPECT_EQ(wave.events[0].method, "Ping");

    const host::AudioSource& audio = *a.find<host::AudioSource>();
    EXPECT_EQ(audio.clip, "sounds/present.wav");
    EXPECT_TRUE(audio.loop);
    EXPECT_TRUE(audio.playOnAwake);
    EXPECT_EQ(audio.volume, 0.5);
    EXPECT_EQ(audio.pitch, 2);
    EXPECT_FALSE(a.find<host::Particles>()->playOnAwake);
    EXPECT_EQ(a.find<host::Particles>()->rate, 5);
    EXPECT_EQ(a.find<host::Particles>()->style, "steam");
    EXPECT_EQ(a.find<host::Particles>()->duration, 2);
    EXPECT_EQ(a.find<host::Particles>()->color, (host::Color{0, 1, 0, 1}));

    // The picture is looked up although its image is switched off. The sound is not listed because
    // the fixture has that file.
    EXPECT_EQ(scene.missingAssets, std::vector<std::string>{"p.svg"});
}

} // namespace
