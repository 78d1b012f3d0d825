/*
 * Turns a press into changes on the objects wired to this instance: the handler compares the
 * selected object's name with a table and runs the function of each matching row. Quick rows
 * finish at once, while longer ones pass the name of a registered method to `invoke`, and that
 * method later completes or undoes what the row began. `count` carries the position in the
 * toggles, the penguin cycle, the rod and the popcorn steps from one press to the next, so such
 * rows reached through one instance move each other's position.
 */
#include "props/Buttons.h"

#include "host/Services.h"
#include "props/Eating.h"
#include "props/ItemInHand1.h"

#include <string>

namespace props {

namespace {

using host::Object;

/// The timed ends of the popcorn steps: step k (1 .. 6) ends with the kth name.
constexpr const char* kPopcornStepEnds[Buttons::kPopcornSteps] = {
    "BtnGEtTRue2", "BtnGEtTRue3", "BtnGEtTRue4", "BtnGEtTRue5", "BtnGEtTRue6", "BtnGEtTRue7"};

/// The script of class T on O; faults when O lacks one.
template <class T> T& scriptOn(Object& o, const char* className) {
    if (T* s = o.findScript<T>()) {
        return *s;
    }
    // CLASSNAME serves only this message, so a caller must keep it in step with T by hand.
    throw host::Fault(o.name() + " has no " + className);
}

} // namespace

// The press table, tested top to bottom on every press; every row whose name matches applies.
// "bill machine" and "plane" have two rows each.
const Buttons::Row Buttons::kRows[] = {
    {"close",
     [](Buttons& b) {
         b.open->setActive(true);
         b.close->setActive(false);
         b.click->play();
     }},
    {"open",
     [](Buttons& b) {
         b.open->setActive(false);
         b.close->setActive(true);
         b.click->play();
     }},
    {"lift",
     [](Buttons& b) {
         b.item->get<host::Animator>().play("lift1");
         b.open1->get<host::Animator>().enabled = true;
         // The timed call is looked up by this text, so it must match a name registered at the end
         // of the file.
         b.invoke("SceneGetChange", kLiftRide);
     }},
    {"lift1",
     [](Buttons& b) {
         b.item->get<host::Animator>().play("lift2");
         b.open1->get<host::Animator>().enabled = true;
         b.invoke("SceneGetChange", kLiftRide);
     }},
    {"lift2",
     [](Buttons& b) {
         b.item->get<host::Animator>().play("lift ani2");
         b.open1->get<host::Animator>().enabled = true;
         b.invoke("SceneGetChange1", kLiftRide);
     }},
    {"open1",
     [](Buttons& b) {
         b.open->setActive(false);
         b.close->setActive(true);
         b.item->setActive(false);
         b.click->play();
     }},
    {"fireclose",
     [](Buttons& b) {
         b.open->setActive(true);
         b.close->setActive(false);
         b.click->play();
         b.fryFish();
     }},
    {"cylinder",
     [](Buttons& b) {
         b.toggle([&] { b.close->setActive(true); }, [&] { b.close->setActive(false); });
         // This check runs on both presses of the toggle, not just the one that shows `close`.
         // With exactly one child in `item`, `open`'s button stays off until `FishGetTrue1`
         // switches it on again 8 seconds later.
         if (b.item->childCount() == 1) {
             b.item->child(0).get<host::Animator>().enabled = true;
             b.invoke("FishGetTrue1", kCylinder);
             b.open->get<host::Button>().enabled = false;
         }
     }},
    {"fireopen",
     [](Buttons& b) {
         b.open->setActive(false);
         b.close->setActive(true);
         b.click->play();
     }},
    {"bill machine", [](Buttons& b) { b.state("bill"); }},
    {"robot", [](Buttons& b) { b.state("robot"); }},
    {"wicker", [](Buttons& b) { b.state("wicker"); }},
    {"pic", [](Buttons& b) { b.state("pic"); }},
    {"bill machine", [](Buttons& b) { b.state("bill machine"); }},
    {"clock", [](Buttons& b) { b.state("clock1"); }},
    {"plane", [](Buttons& b) { b.state("plane"); }},
    {"frame", [](Buttons& b) { b.state("frame"); }},
    {"bucket", [](Buttons& b) { b.state("bucket"); }},
    {"next",
     [](Buttons& b) {
         b.close->setActive(false);
         b.open->setActive(true);
         b.click->play();
     }},
    {"pre",
     [](Buttons& b) {
         b.close->setActive(false);
         b.pre->setActive(true);
         b.click->play();
     }},
    {"item1 (11)", [](Buttons& b) { b.click->play(); }},
    {"comode", [](Buttons& b) { b.click->play(); }},
    {"done",
     [](Buttons& b) {
         b.item->setActive(true);
         b.click->play();
     }},
    {"box",
     [](Buttons& b) {
         // Only the picture goes off; `close` itself stays active. If `open` lacks the `Eating`
         // script, the next line faults with the picture already hidden and no sound played.
         b.close->get<host::Image>().enabled = false;
         scriptOn<Eating>(*b.open, "Eating").setEnabled(true);
         b.click->play();
     }},
    {"penguin", [](Buttons& b) { b.penguin(); }},
    {"rod", [](Buttons& b) { b.rod(); }},
    {"printer", [](Buttons& b) { b.reveal(); }},
    {"car icon", [](Buttons& b) { b.toggle([&] { b.state("car1"); }, [&] { b.state("car2"); }); }},
    {"mirror", [](Buttons& b) { b.toggle([&] { b.state("mirror"); }, [&] { b.state("mirror1"); }); }},
    {"swing", [](Buttons& b) { b.animToggle(&Buttons::open); }},
    {"button3",
     [](Buttons& b) {
         // On and off are separate rows here: `btn1` and `btn2` replace each other on screen, so
         // `count` plays no part.
         b.close->get<host::Animator>().enabled = true;
         b.btn1->setActive(false);
         b.btn2->setActive(true);
         b.click->play();
     }},
    {"button4",
     [](Buttons& b) {
         b.close->get<host::Animator>().enabled = false;
         b.btn2->setActive(false);
         b.btn1->setActive(true);
         b.click->stop();
     }},
    {"horse", [](Buttons& b) { b.animToggle(&Buttons::close); }},
    {"swing1", [](Buttons& b) { b.animToggle(nullptr); }},
    {"bell", [](Buttons& b) { b.animToggle(nullptr); }},
    {"car", [](Buttons& b) { b.animToggle(&Buttons::open); }},
    {"Up&Down", [](Buttons& b) { b.animToggle(nullptr); }},
    {"coffee machine", [](Buttons& b) { b.effectToggle(); }},
    {"radio", [](Buttons& b) { b.effectToggle(); }},
    {"sound", [](Buttons& b) { b.effectToggle(); }},
    {"octopus", [](Buttons& b) { b.effectToggle(); }},
    {"camera",
     [](Buttons& b) {
         b.close->setActive(true);
         b.click->play();
         b.invoke("GETGDgt", kFlash);
     }},
    {"plane",
     [](Buttons& b) {
         b.close->get<host::Animator>().play("plane");
         // `open1` stands in for `open` during the flight; `PLaneGetTrue` swaps them back.
         b.open->setActive(false);
         b.open1->setActive(true);
         b.invoke("PLaneGetTrue", kFlight);
         b.click->play();
     }},
    {"popcorn machine", [](Buttons& b) { b.popcorn(); }},
};

void Buttons::OnBtnClick() {
    const Object* selected = engine().selected();
    if (selected == nullptr) {
        throw host::Fault("no object is selected");
    }
    // A copy taken before the loop, so an effect that changes the selection cannot alter which
    // later rows match.
    const std::string name = selected->name();
    // The loop goes on after a match, so rows sharing a name run in table order: "bill machine"
    // plays the state "bill" and then "bill machine". A name without a row does nothing.
    for (const Row& row : kRows) {
        if (name == row.name) {
            row.effect(*this);
        }
    }
}

void Buttons::state(const char* name) {
    close->get<host::Animator>().play(name);
    click->play();
}

// From 0, the first press makes `count` 1 and runs ON; the second makes it 2, runs OFF and resets
// it to 0. A `count` that starts at 1 runs OFF first, and one that is already 2 or more runs
// neither and only grows.
template <class On, class Off> void Buttons::toggle(On on, Off off) {
    const std::int32_t before = count;
    ++count;
    if (before == 0) {
        on();
    }
    if (count == 2) {
        off();
        count = 0;
    }
}

// UPRIGHT is a pointer to member, so a row can name a target without having an instance; it is
// resolved on this one when the off press comes. Null means there is nothing to straighten.
void Buttons::animToggle(host::Ref Buttons::*upright) {
    toggle(
        [this] {
            close->get<host::Animator>().enabled = true;
            click->play();
        },
        [this, upright] {
            // The animator goes off before the rotation is reset: for "horse" the object to
            // straighten is `close` itself, the one being animated.
            close->get<host::Animator>().enabled = false;
            if (upright != nullptr) {
                (this->*upright)->setLocalRotation({0, 0, 0});
            }
            click->stop();
        });
}

void Buttons::effectToggle() {
    toggle(
        [this] {
            particle->play();
            click->play();
        },
        [this] {
            particle->stop();
            click->stop();
        });
}

void Buttons::reveal() {
    ++count1;
    // `count1` is already raised here, so 1 shows `fish[0]` and 10 shows `fish[9]`. From 11 on the
    // counter still grows but no member is touched.
    if (count1 >= 1 && count1 <= kReveals) {
        fish[count1 - 1]->setActive(true);
    }
}

void Buttons::fryFish() {
    // An empty pan, or one with several children, starts nothing; the row has by then already
    // swapped `open` and `close` and played the click.
    if (item->childCount() != 1) {
        return;
    }
    item->get<host::Animator>().play("fish fry");
    // Held weakly, so the timer does not keep the fish alive; `FishGetTrue` checks whether it
    // still exists.
    frying_ = item->child(0).weak_from_this();
    // The script is off while the fish fries and comes back on in `FishGetTrue`.
    scriptOn<ItemInHand1>(item->child(0), "ItemInHand1").setEnabled(false);
    invoke("FishGetTrue", kFrying);
    // Keeps `open` from being pressed until the frying ends, since `FishGetTrue` is what switches
    // this button on again.
    open->get<host::Button>().enabled = false;
}

void Buttons::penguin() {
    ++count;
    // Which of the four targets the new count shows: 1 `open`, 2 `open1`, 3 `item`, 4 none
    // (and `close`'s picture back).
    if (count < 1 || count > 4) {
        return;
    }
    close->get<host::Image>().enabled = count == 4;
    open->setActive(count == 1);
    open1->setActive(count == 2);
    item->setActive(count == 3);
    // The fourth press closes the cycle, so the fifth shows `open` again.
    if (count == 4) {
        count = 0;
    }
}

// The first press takes `count` from 0 to 1 and plays "rod". The second makes it 2, plays "rod1"
// and sets it back to 1, so each later press repeats the second branch and the first pull happens
// once.
void Buttons::rod() {
    const std::int32_t before = count;
    ++count;
    if (before == 0) {
        close->get<host::Animator>().play("rod");
        object().get<host::Button>().enabled = false;
        invoke("BoxGetTransfer", kRodPause);
    }
    if (count == 2) {
        close->get<host::Animator>().play("rod1");
        object().get<host::Button>().enabled = false;
        count = 1;
        invoke("FishGetTransfer", kRodPause);
        // The next `fish` member appears at the press itself, not when the pause ends.
        reveal();
    }
}

// Press 1 schedules `kPopcornStepEnds[0]`, "BtnGEtTRue2", which leads to `popcornStepDone(0)` and
// `boyhair[0]`; press 6 leads to `boyhair[5]`. `count` is not reset here, so a seventh press
// returns early.
void Buttons::popcorn() {
    ++count;
    if (count < 1 || count > kPopcornSteps) {
        return;
    }
    // Off until the step ends, so that a press on `btn1` cannot start the next step while this one
    // runs.
    btn1->get<host::Button>().enabled = false;
    van->setActive(true);
    close->setActive(true);
    open->setActive(false);
    invoke(kPopcornStepEnds[count - 1], kPopcornStep);
}

void Buttons::SceneGetChange() {
    engine().requestScene("Selection 1");
}

void Buttons::SceneGetChange1() {
    engine().requestScene("Ski");
}

void Buttons::FishGetTrue() {
    const auto frying = frying_.lock();
    // The remembered fish comes first, wherever it is now. If it is gone or marked destroyed, the
    // pan's first child is taken instead, which needs the pan to hold one.
    Object& fried = frying && !frying->destroyed() ? *frying : item->child(0);
    scriptOn<ItemInHand1>(fried, "ItemInHand1").setEnabled(true);
    scriptOn<Eating>(fried, "Eating").setEnabled(true);
    open->setActive(false);
    open->get<host::Button>().enabled = true;
    // The fish must have a child with a picture; that picture is shown from now on.
    fried.child(0).get<host::Image>().enabled = true;
    close->setActive(true);
}

void Buttons::FishGetTrue1() {
    open->get<host::Button>().enabled = true;
    close->setActive(false);
}

void Buttons::BoxGetTransfer() {
    object().get<host::Button>().enabled = true;
    open->setParent(&*pre, true);
    // Set after the change of parent, because a local position counts from the parent: zero puts
    // `open` right on `pre`.
    open->setLocalPosition({0, 0, 0});
}

void Buttons::FishGetTransfer() {
    object().get<host::Button>().enabled = true;
}

void Buttons::GETGDgt() {
    close->setActive(false);
}

void Buttons::PLaneGetTrue() {
    open1->setActive(false);
    open->setActive(true);
}

void Buttons::BtnGEtTRue1() {
    close->get<host::Button>().enabled = true;
}

// Reverses the four switches `popcorn` made, then shows the member for STEP, which is the press
// count less one.
void Buttons::popcornStepDone(int step) {
    btn1->get<host::Button>().enabled = true;
    van->setActive(false);
    close->setActive(false);
    open->setActive(true);
    boyhair[step]->setActive(true);
}

PLAYTOWN_CLASS(Buttons) {
    PLAYTOWN_FIELD(count);
    PLAYTOWN_FIELD(count1);
    PLAYTOWN_FIELD(close);
    PLAYTOWN_FIELD(open);
    PLAYTOWN_FIELD(open1);
    PLAYTOWN_FIELD(item);
    PLAYTOWN_FIELD(pre);
    PLAYTOWN_FIELD(btn1);
    PLAYTOWN_FIELD(btn2);
    PLAYTOWN_FIELD(van);
    PLAYTOWN_FIELD(fish);
    PLAYTOWN_FIELD(boyhair);
    PLAYTOWN_FIELD(click);
    PLAYTOWN_FIELD(particle);
    PLAYTOWN_METHOD(OnBtnClick);
    PLAYTOWN_METHOD(SceneGetChange);
    PLAYTOWN_METHOD(SceneGetChange1);
    PLAYTOWN_METHOD(FishGetTrue);
    PLAYTOWN_METHOD(FishGetTrue1);
    PLAYTOWN_METHOD(BoxGetTransfer);
    PLAYTOWN_METHOD(FishGetTransfer);
    PLAYTOWN_METHOD(GETGDgt);
    PLAYTOWN_METHOD(PLaneGetTrue);
    PLAYTOWN_METHOD(BtnGEtTRue1);
    // Registers the same names that `popcorn` passes to `invoke`, both read from one table so they
    // cannot drift apart. STEP is captured by value because the function runs long after the loop
    // has ended.
    for (int step = 0; step < Buttons::kPopcornSteps; ++step) {
        c.method(kPopcornStepEnds[step],
                 std::function<void(Buttons&)>([step](Buttons& b) { b.popcornStepDone(step); }));
    }
}

} // namespace props
