/*
 * Plays a playlist on one audio source by way of flags that Update polls. A start, a skip or the
 * end of a clip raises SetupRadio through Start or Step, and Play answers it. Skips are handled
 * before Play, so they are heard in the same frame, while the end of a clip is noticed after it
 * and the next clip starts one frame later.
 */
#include "game/world/scene/Radio.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace velmora {

VELMORA_COMPONENT(Radio);

void Radio::Awake() {
  if (instance) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  // Only the radio itself outlives the scene, not the managers around it.
  transform()->SetParent(nullptr, true);
  DontDestroyOnLoad(gameObject());
}

void Radio::Start() {
  AudioSource = gameObject()->GetComponent<velmora::AudioSource>();
  Invoke(4.0f, [this] { SetupRadio = true; });
}

void Radio::Update() { RadioManager(); }

void Radio::Step(int by) {
  const int n = static_cast<int>(audioClips.size());
  // The second modulo keeps a backward step in range: with 5 clips, index 0 and by = -1 give (-1 +
  // 5) % 5 = 4.
  if (n > 0) clipIndx = ((clipIndx + by) % n + n) % n;
  SetupRadio = true;
}

void Radio::Play() {
  SetupRadio = false;
  if (audioClips.empty() || !AudioSource) {
    if (!warnedEmpty_) Log::Warning("radio: no playlist or no source; the radio stays quiet");
    warnedEmpty_ = true;
    return;
  }
  clipIndx = std::clamp(clipIndx, 0, static_cast<int>(audioClips.size()) - 1);
  AudioSource->clip = audioClips[static_cast<size_t>(clipIndx)];
  AudioSource->Play();
  // An empty slot counts as 0 s long, so the end check passes at once and the playlist moves on.
  clipLength = AudioSource->clip ? AudioSource->clip->length() : 0.0f;
  RadioActive = true;
}

void Radio::RadioManager() {
  if (NextTrack) {
    Step(1);
    NextTrack = false;
  }
  if (PreviousTrack) {
    Step(-1);
    PreviousTrack = false;
  }
  if (SetupRadio) Play();
  if (!RadioActive || !AudioSource) return;
  clipCurrentLength = AudioSource->time();
  if (clipCurrentLength >= clipLength) Step(1);
}

}  // namespace velmora
