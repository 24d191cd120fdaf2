/*
 * Keeps a tree of owners and owned components, and spreads word when one comes or goes. Inserting
 * and removing change owner_ and the owner's components_ together and announce it through the
 * virtual Notification, which passes it down the tree. Separately, free_notifies_ links components
 * that need not share an owner. Destruction uses both: linked peers are told first, then the owned
 * components are freed, then the owner lets go.
 */
#include "platform/system/component.h"

#include <algorithm>

#include "platform/system/property.h"

namespace {
void Erase(std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
} // namespace

// The owner's Notification runs here, before any derived constructor body, so the new component
// still answers virtual calls as a plain TComponent.
TComponent::TComponent(TComponent* owner) {
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent() {
    state_ << csDestroying;
    // Both ends of the link go before the peer is told, and the list is read afresh each round
    // because a Notification may change it.
    while (!free_notifies_.empty()) {
        TComponent* peer = free_notifies_.back();
        free_notifies_.pop_back();
        Erase(peer->free_notifies_, this);
        peer->Notification(this, opRemove);
    }
    // Finds nothing left to do when a derived destructor has already called it.
    DestroyComponents();
    // When the owner is deleting this component, owner_ is already null and the removal already
    // announced, so this step is skipped.
    if (owner_)
        owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        // Detach first, so the child's destructor does not call back into a half-freed list.
        components_.pop_back();
        c->owner_ = nullptr;
        Notification(c, opRemove);
        delete c;
    }
}

// Leaving the old owner first keeps a component in one owner's list; inserting it again under the
// same owner moves it to the end.
void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_)
        component->owner_->RemoveComponent(component);
    component->owner_ = this;
    components_.push_back(component);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component->owner_ != this)
        return;
    // Announced before the unlinking, so a listener can still read the component's Owner().
    Notification(component, opRemove);
    Erase(components_, component);
    component->owner_ = nullptr;
}

void TComponent::SetName(const AnsiString& name) {
    name_ = name;
}

// An override has to call this one, or csLoading stays set.
void TComponent::Loaded() {
    state_ >> csLoading;
}

// An override has to call this one too: it drops the removed pointer from free_notifies_ and
// passes the news on to the owned components.
void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove)
        Erase(free_notifies_, component);
    // By index: a component told may free others of this owner, which shortens the list.
    // NOLINTNEXTLINE(modernize-loop-convert): an iterator would dangle once the list shrinks
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i] != component)
            components_[i]->Notification(component, operation);
}

// Recorded on both sides, so whichever of the two is destroyed first tells the other. Asking twice
// adds nothing.
void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this)
        return;
    if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end())
        free_notifies_.push_back(component);
    if (std::find(component->free_notifies_.begin(), component->free_notifies_.end(), this) ==
        component->free_notifies_.end())
        component->free_notifies_.push_back(this);
}

// Ends the link in both directions, including a request the other side made. `component` must not
// be null.
void TComponent::RemoveFreeNotification(TComponent* component) {
    Erase(free_notifies_, component);
    Erase(component->free_notifies_, this);
}

void TComponent::SetParentComponent(TComponent*) {}

std::any TComponent::MethodAddress(const AnsiString&) {
    return {};
}

// Built on the first call, which builds the parent's table first, so the order of static
// initialization across files does not matter. Tag declares the default 0: a form stores 5 but
// leaves out 0.
const dw::ClassInfo& TComponent::StaticClass() {
    static const dw::ClassInfo info{"TComponent",
                                    &TPersistent::StaticClass(),
                                    {dw::StringProperty<TComponent>(
                                         "Name", [](const TComponent& c) { return c.Name(); },
                                         [](TComponent& c, const std::string& v) { c.SetName(v); }),
                                     dw::IntProperty<TComponent>(
                                         "Tag", [](const TComponent& c) { return c.Tag(); },
                                         [](TComponent& c, int v) { c.SetTag(v); }, 0)},
                                    {},
                                    {}};
    return info;
}

const dw::ClassInfo& TComponent::ClassType() const {
    return StaticClass();
}
