#pragma once
#include "engine/core/Component.h"
#include "engine/core/DocumentContext.h"
#include "engine/reflect/Record.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

// The full-screen fade to and from black, with a loading icon and text that follow its opacity.
class ScreenFade_Master : public Component {
 public:
  static inline Ref<ScreenFade_Master> instance;

  Ref<Image> FadeImage;
  Ref<Image> LoadingIcon;
  Ref<Text> LoadingText;
  bool WaitFadeIn = false;
  bool WaitFadeOut = false;
  bool FadeIn = false;
  bool FadeOut = false;
  float FadeValue = 0.0f;
  float FadeFactor = 0.1f;

  VELMORA_FIELDS(ScreenFade_Master, FadeImage, LoadingIcon, LoadingText, WaitFadeIn, WaitFadeOut, FadeIn, FadeOut,
                 FadeValue, FadeFactor)

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ScreenFade_Master_Manager();
  void ApplyFadeValue();
};

}  // namespace velmora
