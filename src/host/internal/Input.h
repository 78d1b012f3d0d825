#pragma once

#include "host/Math.h"
#include "host/internal/Private.h"

#include <map>
#include <memory>
#include <vector>

namespace host {

class AdSdk;
class Object;
class ParentalGate;
class ScriptHost;
class World;

/// Sees every press and pointer event the input is given, before it acts on it (a recording of
/// the session writes them down).
class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void tapped(Vec2 screen) = 0;
    virtual void pointerWentDown(int pointer, Vec2 screen) = 0;
    virtual void pointerMoved(int pointer, Vec2 screen) = 0;
    virtual void pointerWentUp(int pointer) = 0;
    virtual void backPressed() = 0;
};

/// Presses and drags. Points are screen pixels of the 1280 x 720 view (origin top-left).
///
/// A press hits the topmost active object whose enabled button's enabled picture contains the
/// point (a picture switched off catches nothing);
/// it becomes the selected object and the button's bindings run. A drag goes to the thing a
/// picture under the pointer belongs to: the first object, from the picture up through its
/// parents, with an enabled drag behaviour (see `hitDrag` for which picture). Each pointer
/// drives its own drag.
class Input {
public:
    /// Hit tests look through the objects of WORLD; SCRIPTS runs the bindings and drag hooks;
    /// the parental GATE and the advertising SDK's ADS take the presses while they show.
    Input(const World& world, ScriptHost& scripts, ParentalGate& gate, AdSdk& ads)
        : world_(world), scripts_(scripts), gate_(gate), ads_(ads) {}

    /// A press on TARGET, without hit test: selects it and runs its button's bindings (nothing
    /// when it is inactive or its button off).
    void press(Object& target);
    /// A pointer down and up at SCREEN through the press hit test; returns what it hit. A press
    /// where an advert is visible (a banner's rectangle, or anywhere under a full-screen advert)
    /// is the advert's (`AdSdk::pressAt`) and reaches no object.
    Object* tap(Vec2 screen);
    [[nodiscard]] Object* selected() const;

    /// The tag of the buttons that back presses: a panel's or a list's close button.
    static constexpr const char* kBackTag = "Back";
    /// Back (Escape, a phone's back key, the browser's back): closes the topmost thing open. A
    /// full-screen advert closes (not in its first second, when back does nothing), else the
    /// parental gate shuts, else the topmost shown button tagged `kBackTag` is pressed (the places
    /// panel's or an open list's close button, shown only while it is open). True when something
    /// closed; with nothing open it does nothing. Both front ends call it.
    bool back();
    void clearSelected() { selected_.reset(); }

    /// Drag begin on TARGET for POINTER, without hit test. False when TARGET has no enabled
    /// drag behaviour (the pointer then drags nothing).
    bool beginDrag(int pointer, Object& target, Vec2 screen);
    /// A pointer going down: the drag hit test, then drag begin on what it found. On a visible
    /// advert it drags nothing. Where it drags nothing and the topmost button there takes swipes
    /// (`Button::swipe`), that button is pressed when the pointer goes up.
    bool pointerDown(int pointer, Vec2 screen);
    /// One drag move of POINTER's drag, if it drives one; under the parental gate or a full-screen
    /// advert the drag ends instead, and the pointer drags nothing more.
    void pointerMove(int pointer, Vec2 screen);
    /// Drag end of POINTER's drag, if it drives one.
    void pointerUp(int pointer);
    /// POINTER is taken away without lifting (an overlay came up): a drag ends as at pointer up,
    /// and a swipe presses nothing.
    void cancel(int pointer);
    /// The pointer holding OBJECT, or -1.
    [[nodiscard]] int pointerHolding(const Object& object) const;
    [[nodiscard]] Object* dragged(int pointer) const;

    /// The position of the pointer driving the drag event being delivered (else the last
    /// pointer that moved).
    [[nodiscard]] Vec2 pointerPosition() const { return current_; }

    /// Topmost active object under SCREEN with an enabled image / with an enabled button.
    [[nodiscard]] Object* hitPicture(Vec2 screen) const;
    [[nodiscard]] Object* hitButton(Vec2 screen) const;
    /// What a pointer going down at SCREEN drags, or null. From the topmost picture there down:
    /// a thing's visible picture ends the search, a button ends it (a finger on a button presses
    /// it), an invisible picture of a thing (a reach) adds it and looks further, and a picture
    /// that does nothing when pressed (scenery drawn over a seat) is passed through, though
    /// beneath it only a thing that sits on a place (its parent a collider: a seat, bed, ride,
    /// stand or hand slot) is in reach. Of the things found, the one whose picture is nearest
    /// the finger takes it (the topmost when they tie), so neighbouring reaches split fairly.
    [[nodiscard]] Object* hitDrag(Vec2 screen) const;
    /// Drops drags and selection of objects that are gone.
    void forgetGone();
    /// OBSERVER (null: none) sees the taps and pointer events from now on.
    void observe(InputObserver* observer) { observer_ = observer; }

private:
    /// A visible advert covers SCREEN.
    [[nodiscard]] bool advertAt(Vec2 screen) const;
    /// Drag end of POINTER's drag, if it drives one, without the pointer going up (what an
    /// observer sees is what the finger did).
    void endDrag(int pointer);
    enum class DragEvent { Begin, Move, End };
    void deliver(Object& target, DragEvent event);
    const World& world_;
    ScriptHost& scripts_;
    ParentalGate& gate_;
    AdSdk& ads_;
    std::weak_ptr<Object> selected_;
    std::map<int, std::weak_ptr<Object>> drags_;
    std::map<int, std::weak_ptr<Object>> swipes_; ///< buttons pressed when their pointer goes up
    Vec2 current_;
    InputObserver* observer_ = nullptr;
};

/// True when SCREEN falls inside the picture (image rectangle) of OBJECT.
bool pictureContains(const Object& object, Vec2 screen);
/// View pixels from SCREEN to the nearest point of OBJECT's picture (0 inside it; infinite without
/// a picture).
double pictureDistance(const Object& object, Vec2 screen);

} // namespace host
