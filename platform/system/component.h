#pragma once

#include <any>
#include <vector>

#include "platform/system/ansi_string.h"
#include "platform/system/object.h"
#include "platform/system/set.h"

enum TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance,
};
using TComponentState = Set<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

// A component is owned by another (or by nobody) and frees what it owns, the last created first.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const dw::ClassInfo& ClassType() const override;
    static const dw::ClassInfo& StaticClass();

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    const AnsiString& Name() const { return name_; }
    virtual void SetName(const AnsiString& name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponentState ComponentState() const { return state_; }
    // The form reader marks a component while it reads it.
    void IncludeState(TComponentStateItem item) { state_ << item; }
    void ExcludeState(TComponentStateItem item) { state_ >> item; }

    // Runs once the stored properties have been applied; clears csLoading.
    virtual void Loaded();
    // Told when a component that this one owns, or asked to hear about, comes or goes.
    virtual void Notification(TComponent* component, TOperation operation);
    // Asks to be told (Notification with opRemove) when `component` is destroyed.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The form reader places a component in the one it is nested in; controls take it as parent.
    virtual void SetParentComponent(TComponent* parent);
    virtual TComponent* GetParentComponent() const { return nullptr; }

    // The handler of the given name, as an Event<...> value; empty when there is none.
    // Forms answer for their handler methods so that stored event bindings can find them.
    virtual std::any MethodAddress(const AnsiString& name);

protected:
    // Frees the owned components now; derived destructors call it while they still exist
    // as their own type, so the owned components see a whole owner.
    void DestroyComponents();

private:
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> free_notifies_;
    AnsiString name_;
    TComponentState state_;
    int tag_ = 0;
};
