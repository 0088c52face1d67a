#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace wm {

class Scheduler;
class Tweens;

/// One tree of nodes with its components and its time. Exactly one exists at a time.
class Scene {
public:
    static constexpr float fixedStep = 0.02f;
    static constexpr Vec2 smallestCanvas{1920, 1080};
    /// The side of a fingertip's touch, 48 dp on a phone: small controls take touches that far, where there is room.
    static constexpr float fingertip = 128;

    explicit Scene(std::string name = {});
    ~Scene();
    /// Throws when there is none.
    static Scene& Current();
    static bool Exists();

    const std::string& Name() const { return name_; }
    Node& Root() const { return *root_; }
    /// Adds a screen to the root, above all of a lower or equal depth.
    Node& Mount(int depth, std::unique_ptr<Node> screen);
    /// Shown or hidden; null when there is none.
    std::vector<Node*> FindByTag(std::string_view tag) const;
    void DestroyByTag(std::string_view tag) const;

    /// Seconds played in this scene, and the length of the current frame.
    double Time() const { return time_; }
    float FrameSeconds() const { return frameSeconds_; }
    Vec2 CanvasSize() const { return canvas_; }
    /// Moves on with every step and every new layout, never to come back: what was worked out from where things
    /// were is stale once it has moved.
    std::uint64_t Revision() const { return revision_; }

    // For the director and for tests.
    /// Ends the building: creates, then shows, every component.
    void Open();
    void Step(float seconds);
    /// Tells every component that the scene is about to go.
    void Close();
    void Settle();
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    void SetCanvasSize(Vec2 size) { canvas_ = size; }
    /// Brings the layout up to date; nearly free when nothing changed.
    void Layout();
    std::vector<Component*> Components() const;
    Scheduler& GetScheduler() const { return *scheduler_; }
    Tweens& GetTweens() const { return *tweens_; }

private:
    friend class Node;
    friend class ComponentMaker;

    static void SortForCalling(std::vector<Component*>& components);
    std::unique_ptr<Component> TakeLoose(Component& component);
    void AdoptLoose();
    void Welcome(Node& subtree);
    void RefreshShown(Node& subtree, bool parentShown);
    void Create(const std::vector<Component*>& components);
    void CollectRunning(const Node& node, std::vector<Component*>& found) const;
    void Announce(std::vector<Component*> components);
    void StartPending();
    void FreeDestroyed();
    void CallShown(bool Component::*wants, void (Component::*call)(float), float seconds);

    std::string name_;
    std::unique_ptr<Node> root_;
    std::vector<std::unique_ptr<Component>> loose_;  ///< Made, but on no node yet.
    std::vector<Ref<Component>> firstOfClass_;
    std::vector<Ref<Component>> running_;  ///< Shown, in calling order.
    std::vector<Ref<Component>> toStart_;
    std::vector<std::unique_ptr<Node>> destroyed_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Tweens> tweens_;
    Vec2 canvas_ = smallestCanvas;
    double time_ = 0;
    std::uint64_t revision_;
    double fixedTime_ = 0;
    float frameSeconds_ = 0;
    int serials_ = 0;
    bool built_ = false;  ///< Nodes know whether they are shown...
    bool open_ = false;   ///< ...and their components are told.
    bool runningIsStale_ = false;
    bool layingOut_ = false;
};

}  // namespace wm
