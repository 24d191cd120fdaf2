/*
 * Checks how components own, notify and free one another. Recorder components write their
 * destructions and the notifications they hear into one shared journal, and each test compares the
 * entries, so it is mainly the order of events that is tested. Tests usually clear the journal
 * once the components are set up, which leaves only the entries of the step under test. A second
 * kind of component frees a sibling in the middle of a notification, and a probe reports whether
 * its owner had let go of it.
 */
#include "platform/system/component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What the components of one test saw: destructions and notifications, in order.
struct Journal {
    std::vector<std::string> entries;
};

// Holds a reference to the journal, so the journal must be declared before the recorders and
// outlive them.
class TRecorder : public TComponent {
public:
    TRecorder(TComponent* owner, Journal& journal, const std::string& name)
        : TComponent(owner), journal_(journal) {
        // Runs after the base constructor, so an insertion made there is announced while the name
        // is still empty. Tests that compare insertions therefore name the component first and
        // insert it by hand.
        SetName(name);
    }
    ~TRecorder() override {
        // Logged before the children are freed, which is why an owner's entry precedes those of
        // its children.
        journal_.entries.push_back("~" + Name());
        // While this still is a TRecorder, so that its own Notification hears the removals.
        DestroyComponents();
    }
    void Notification(TComponent* component, TOperation operation) override {
        // Logged before the base class reacts, so this entry precedes any that follow from that
        // reaction.
        journal_.entries.push_back(Name() + (operation == opInsert ? " +" : " -") +
                                   component->Name());
        TComponent::Notification(component, operation);
    }

private:
    Journal& journal_;
};

// Keeps the order of the entries. With '~' it leaves the destructions and drops the notifications;
// the empty check protects the access to e[0].
std::vector<std::string> Only(const std::vector<std::string>& entries, char first) {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (!e.empty() && e[0] == first)
            out.push_back(e);
    return out;
}

TEST(ComponentOwnership, OwnerFreesOwnedComponentsLastCreatedFirst) {
    Journal journal;
    {
        TRecorder form(nullptr, journal, "form");
        new TRecorder(&form, journal, "a");
        auto* b = new TRecorder(&form, journal, "b");
        new TRecorder(b, journal, "b1");
        new TRecorder(&form, journal, "c");
        // Only direct children count: b1 belongs to b, so the form has a, b and c.
        EXPECT_EQ(form.ComponentCount(), 3);
        EXPECT_EQ(b->Owner(), &form);
        journal.entries.clear();
    }
    // The form frees c, then b, then a. Since b logs itself and then frees its own child, "~b1"
    // falls between "~b" and "~a".
    EXPECT_EQ(Only(journal.entries, '~'),
              (std::vector<std::string>{"~form", "~c", "~b", "~b1", "~a"}));
}

TEST(ComponentOwnership, ComponentDestroyedByHandLeavesItsOwner) {
    Journal journal;
    TRecorder form(nullptr, journal, "form");
    auto* a = new TRecorder(&form, journal, "a");
    auto* b = new TRecorder(&form, journal, "b");
    auto* c = new TRecorder(&form, journal, "c");
    journal.entries.clear();
    // After b's own entry the owner hears first, then the remaining siblings in order of creation;
    // c moves from index 2 to 1.
    delete b;
    ASSERT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(form.Components(0), a);
    EXPECT_EQ(form.Components(1), c);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"~b", "form -b", "a -b", "c -b"}))
        << "the owner and the other owned components hear of the removal";
}

TEST(ComponentOwnership, InsertMovesAComponentBetweenOwners) {
    Journal journal;
    TRecorder first(nullptr, journal, "first");
    TRecorder second(nullptr, journal, "second");
    auto* a = new TRecorder(&first, journal, "a");
    journal.entries.clear();
    // No explicit removal is needed: the old owner gives the component up, and says so, before the
    // new one announces it.
    second.InsertComponent(a);
    EXPECT_EQ(a->Owner(), &second);
    EXPECT_EQ(first.ComponentCount(), 0);
    EXPECT_EQ(second.ComponentCount(), 1);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"first -a", "second +a"}));
}

TEST(ComponentNotification, InsertAndRemoveReachTheOwnersComponents) {
    Journal journal;
    TRecorder form(nullptr, journal, "form");
    new TRecorder(&form, journal, "a");
    new TRecorder(&form, journal, "b");
    // Named before it joins, so that the notifications can say who came.
    auto* c = new TRecorder(nullptr, journal, "c");
    journal.entries.clear();
    // The newcomer is not told of its own arrival, and on removal it is not told of its own
    // departure.
    form.InsertComponent(c);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"form +c", "a +c", "b +c"}));
    journal.entries.clear();
    form.RemoveComponent(c);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"form -c", "a -c", "b -c"}));
    EXPECT_EQ(c->Owner(), nullptr);
    // Without an owner nobody else frees it, so the test has to.
    delete c;
}

TEST(ComponentNotification, FreeNotificationTellsThePeerOnDestruction) {
    Journal journal;
    TRecorder watcher(nullptr, journal, "watcher");
    auto* watched = new TRecorder(nullptr, journal, "watched");
    // The two share no owner, so this registration is the only link by which the watcher can hear
    // of the destruction.
    watcher.FreeNotification(watched);
    journal.entries.clear();
    delete watched;
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"~watched", "watcher -watched"}));
}

TEST(ComponentNotification, FreeNotificationWorksWhicheverSideGoesFirst) {
    Journal journal;
    {
        TRecorder other(nullptr, journal, "other");
        auto* watcher = new TRecorder(nullptr, journal, "watcher");
        watcher->FreeNotification(&other);
        journal.entries.clear();
        // The link works both ways: the watcher goes first, and the component it watched is told.
        delete watcher;
        EXPECT_EQ(journal.entries, (std::vector<std::string>{"~watcher", "other -watcher"}));
        journal.entries.clear();
    }
    // The journal lives outside the block so that it can be read after other is gone. An entry
    // beyond "~other" would mean that other still tried to reach the deleted watcher.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"~other"}))
        << "the peer forgot the watcher that went first";
}

TEST(ComponentNotification, RemovedFreeNotificationTellsNobody) {
    Journal journal;
    TRecorder watcher(nullptr, journal, "watcher");
    auto* watched = new TRecorder(nullptr, journal, "watched");
    watcher.FreeNotification(watched);
    // Undoes the registration, so the deletion leaves only the component's own entry.
    watcher.RemoveFreeNotification(watched);
    journal.entries.clear();
    delete watched;
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"~watched"}));
}

// On hearing that its partner goes, it frees a helper owned by the same owner: the owner's
// list changes while the owner is telling its components.
class TPartner : public TComponent {
public:
    using TComponent::TComponent;
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == partner) {
            // Cleared before the delete, because freeing the helper enters this method again for
            // the helper's removal; that inner call then finds no partner and does nothing more.
            partner = nullptr;
            delete helper;
            helper = nullptr;
        }
    }
    TComponent* partner = nullptr;
    TComponent* helper = nullptr;
};

TEST(ComponentNotification, AComponentMayFreeASiblingWhileNotified) {
    Journal journal;
    TRecorder form(nullptr, journal, "form");
    // The order of creation matters: the listener is told before middle and helper, so the helper
    // vanishes from the part of the list not yet told.
    auto* partner = new TRecorder(&form, journal, "partner");
    auto* listener = new TPartner(&form);
    new TRecorder(&form, journal, "middle");
    listener->helper = new TRecorder(&form, journal, "helper");
    listener->partner = partner;
    journal.entries.clear();
    delete partner;
    EXPECT_EQ(listener->helper, nullptr);
    // The partner and the helper are gone; the listener and middle remain.
    ASSERT_EQ(form.ComponentCount(), 2);
    EXPECT_EQ(form.Components(0), listener);
    for (const auto& e : journal.entries)
        EXPECT_NE(e, "helper -partner") << "the freed helper was told after it was freed";
}

TEST(ComponentState, IncludeExcludeAndLoaded) {
    TComponent c(nullptr);
    EXPECT_TRUE(c.ComponentState().Empty());
    c.IncludeState(csLoading);
    c.IncludeState(csReading);
    // Takes out csReading alone, so csLoading is still there for Loaded to clear.
    c.ExcludeState(csReading);
    EXPECT_EQ(c.ComponentState(), TComponentState{csLoading});
    c.Loaded();
    EXPECT_TRUE(c.ComponentState().Empty()) << "Loaded clears csLoading";
}

// A component freed by its owner is detached first, so its destructor never reaches back into
// the owner's half-emptied list.
class TDetachProbe : public TComponent {
public:
    TDetachProbe(TComponent* owner, bool& detached) : TComponent(owner), detached_(detached) {}
    // Read before the base destructor starts, so a null owner shows that the owner had already let
    // go, not that the base class cleaned up afterwards.
    ~TDetachProbe() override { detached_ = Owner() == nullptr; }

private:
    bool& detached_;
};

TEST(ComponentOwnership, OwnedComponentIsDetachedBeforeItIsFreed) {
    bool detached = false;
    {
        // A plain TComponent, so the freeing is done by the base destructor itself and not by an
        // explicit DestroyComponents as in the recorder.
        TComponent owner(nullptr);
        new TDetachProbe(&owner, detached);
    }
    EXPECT_TRUE(detached);
}

} // namespace
