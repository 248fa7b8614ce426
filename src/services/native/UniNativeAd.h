// One native ad: texts that the game lays out itself, under views that the SDK lays over them.
#pragma once

#include "common/Main.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "services/java/JavaObject.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Main {

class AdHandler;
struct NativeAdContainer;

struct NativeAdTexts {
    std::string advertiserName;
    std::string headline;
    std::string linkDescription;
    std::string sponsoredTranslation;
    std::string adTranslation;
    std::string promotedTranslation;
    std::string body;
    std::string callToAction;
    std::string socialContext;
    std::string adChoicesImageURL;
    std::string adChoicesText;
    std::string adChoicesLinkURL;
};

/// The parts of an ad that the SDK covers, as scene objects or as their rectangles on screen.
template <class T>
struct NativeAdParts {
    T root{};
    T media{};
    T icon{};
    T callToAction{};
    T headline{};
};

/// Where an object is on screen, counted from the top left as Java's views are. Empty for none.
PixelRect GetScreenRect(const SceneObject* object, const Camera& camera);

class UniNativeAdBase {
public:
    UniNativeAdBase() = default;
    virtual ~UniNativeAdBase();
    UniNativeAdBase(const UniNativeAdBase&) = delete;
    UniNativeAdBase& operator=(const UniNativeAdBase&) = delete;

    /// Must come before `LoadAd`.
    void RegisterSceneObject(SceneObject& object);
    void LoadAd(JavaObject javaAd);
    /// Reads the texts of the Java ad, if it has any data.
    void LoadAdFromData();
    /// Has the SDK lay its views over these rectangles. Gives 0, or -1 when the ad has no data.
    int RegisterViewsForInteraction(const NativeAdParts<PixelRect>& rectangles);
    void SetViewVisible(bool visible);
    /// Takes the SDK's view away and empties the texts.
    void Reset();
    void Dispose() { Reset(); }

    const NativeAdTexts& Texts() const { return texts; }
    std::string ToString() const;

protected:
    /// With no camera, the main one.
    int BaseRegisterViewsForInteraction(const NativeAdParts<const SceneObject*>& parts, const Camera* camera);

private:
    bool HasData() const;

    JavaObject androidNativeAd;
    std::shared_ptr<NativeAdContainer> adContainer;
    Ref<AdHandler> handler;
    NativeAdTexts texts;
};

class UniNativeAd : public UniNativeAdBase {
public:
    using UniNativeAdBase::RegisterViewsForInteraction;
    int RegisterViewsForInteraction(const NativeAdParts<const SceneObject*>& parts, const Camera* camera = nullptr) {
        return BaseRegisterViewsForInteraction(parts, camera);
    }
};

}  // namespace Main
