#pragma once

#include <vector>

#include "platform/scene/Component.h"

// The sparks in the five buildings. Each component is carried by its background, whose screen fills the fields.
namespace wm {

struct SaveData;

/// Welding sparks that come and go at random.
class WeldingBackground : public Component {
protected:
    struct Welder {
        Ref<Emitter> sparks;
        /// Struck each time the welding starts.
        Ref<Emitter> hammer = {};
    };

    /// The welding goes on while the company owns `building`; with none, for as long as it is shown.
    explicit WeldingBackground(bool SaveData::*building) : building_(building) {}

    void StartWelding(const std::vector<Welder>& welders);
    void StopWelding(const std::vector<Welder>& welders);
    Routine Weld(Welder welder, float longestBurst);

private:
    bool SaveData::*building_;
};

/// An office also has a man with a hammer, whose animator has the clip "Active".
class OfficeBackground : public WeldingBackground {
public:
    Field<Node> hummerMan{"hummerMan"};
    Field<Animator> hammerAnim{"hammerAnim"};

protected:
    using WeldingBackground::WeldingBackground;
    void SetHammering(bool hammering);
};

class BgAnimation : public OfficeBackground {
public:
    static inline Ref<BgAnimation> Instance;
    Field<Emitter> vfxZvarka{"vfxZvarka"};

    BgAnimation() : OfficeBackground(nullptr) {}
    void HammerAnimOn();
    void HammerAnimOff();

private:
    void Start() override;
};

class BgAnimationOfficeUpdate : public OfficeBackground {
public:
    static inline Ref<BgAnimationOfficeUpdate> Instance;
    Field<Emitter> vfxZvarkaSmall1{"vfxZvarkaSmall1"}, vfxZvarkaSmall2{"vfxZvarkaSmall2"}, vfxHumer{"vfxHumer"};

    BgAnimationOfficeUpdate();
    void ZvarkaSmallOn();
    void ZvarkaSmallOff();
    void HammerAnimOn();
    void HammerAnimOff();
};

class FactoryBackground : public WeldingBackground {
public:
    Field<Emitter> vfxZvarka1{"vfxZvarka1"}, vfxZvarka2{"vfxZvarka2"}, vfxZvarka3{"vfxZvarka3"};

    void ZvarkaOn() { StartWelding(Welders()); }
    void ZvarkaOff() { StopWelding(Welders()); }

protected:
    using WeldingBackground::WeldingBackground;
    virtual std::vector<Welder> Welders() const = 0;
};

class BgAnimationMiniFactory : public FactoryBackground {
public:
    static inline Ref<BgAnimationMiniFactory> Instance;
    Field<Emitter> vfxHumer{"vfxHumer"};
    BgAnimationMiniFactory();

private:
    std::vector<Welder> Welders() const override;
};

class BgAnimationMegaFactory : public FactoryBackground {
public:
    static inline Ref<BgAnimationMegaFactory> Instance;
    Field<Emitter> vfxZvarka4{"vfxZvarka4"}, vfxHumer{"vfxHumer"};
    BgAnimationMegaFactory();

private:
    std::vector<Welder> Welders() const override;
};

class BgAnimationGigaFactory : public FactoryBackground {
public:
    static inline Ref<BgAnimationGigaFactory> Instance;
    Field<Emitter> vfxZvarka4{"vfxZvarka4"}, vfxZvarka5{"vfxZvarka5"};
    BgAnimationGigaFactory();

private:
    std::vector<Welder> Welders() const override;
};

/// Called by a conveyor's animation.
class ConveirHitSparks : public Component {
public:
    Field<Emitter> vfxMiddle{"vfxMiddle"}, vfxLeft{"vfxLeft"};
    void MiddleSpark();
    void LeftSpark();
};

/// Called by a hammer's animation.
class HummerHitSparks : public Component {
public:
    Field<Emitter> vfxHummer{"vfxHummer"};
    void HummerHit();
};

}  // namespace wm
