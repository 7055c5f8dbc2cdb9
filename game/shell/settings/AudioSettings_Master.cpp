/*
 * Runs the audio page from one table that ties each slider to its text, value, request flag and
 * stored field. Start seeds the part and asks for a load; LoadStep then checks the part and shows
 * it, and ComponentsStep attaches the slider listeners. A moved slider only raises its request
 * flag, and SetSteps later reads the slider, stores the value and hands the whole part to the
 * settings hub with requests to apply and save it. Flags carry all the work from step to step, so
 * nothing is saved inside a slider's callback.
 */
#include "game/shell/settings/AudioSettings_Master.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/text/NumberFormat.h"
#include "game/shell/settings/Settings_Master.h"
#include "game/shell/ui/Shared_Ui_Master.h"

namespace velmora {

VELMORA_COMPONENT(AudioSettings_Master);

namespace {
using A = AudioSettings_Master;
using Part = A::Part;

// One row per volume, made of member pointers, so the same loops serve all ten. A new volume needs
// its members on the page, a field in the part and a row here; without the row no step would load,
// show or store it.
struct Channel {
  Ref<Slider> A::*slider;
  Ref<Text> A::*text;
  float A::*value;
  bool A::*request;
  float Part::*field;
};
// In the order the set steps run: master, effects, the car group, music.
const Channel kChannels[] = {
    {&A::MasterVolume_Slider, &A::MasterVolumeText, &A::MasterVolume, &A::SetNewMasterVolumeNow, &Part::MasterVolume},
    {&A::VFXVolume_Slider, &A::VFXVolumeText, &A::VFXVolume, &A::SetNewVFXVolumeNow, &Part::VFXVolume},
    {&A::CarVolume_Slider, &A::CarVolumeText, &A::CarVolume, &A::SetNewCarVolumeNow, &Part::CarVolume},
    {&A::EngineVolume_Slider, &A::EngineVolumeText, &A::EngineVolume, &A::SetNewCarEngineVolumeNow,
     &Part::EngineVolume},
    {&A::GearboxVolume_Slider, &A::GearboxVolumeText, &A::GearboxVolume, &A::SetNewCarGearboxVolumeNow,
     &Part::GearboxVolume},
    {&A::TurbochargerVolume_Slider, &A::TurbochargerVolumeText, &A::TurbochargerVolume,
     &A::SetNewCarTurbochargerVolumeNow, &Part::TurbochargerVolume},
    {&A::BackfireVolume_Slider, &A::BackfireVolumeText, &A::BackfireVolume, &A::SetNewCarBackfireVolumeNow,
     &Part::BackfireVolume},
    {&A::WheelsVolume_Slider, &A::WheelsVolumeText, &A::WheelsVolume, &A::SetNewCarWheelsVolumeNow,
     &Part::WheelsVolume},
    {&A::CollisionsVolume_Slider, &A::CollisionsVolumeText, &A::CollisionsVolume, &A::SetNewCarCollisionsVolumeNow,
     &Part::CollisionsVolume},
    {&A::MusicVolume_Slider, &A::MusicVolumeText, &A::MusicVolume, &A::SetNewMusicVolumeNow, &Part::MusicVolume},
};

// A stored volume is a factor of 0 to 1; anything else (an edited or foreign file) is brought
// back inside, and a value that is no number at all becomes full volume.
float CheckedVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// Writes the page's value to the slider without notifying, because the listener would take it for
// a change by the player and cause a save. The text has one decimal, so 0.73 reads 0.7 while the
// value itself stays 0.73.
void Show(const Channel& c, A& page) {
  const float v = page.*c.value;
  if (Slider* s = (page.*c.slider).get()) s->SetValueWithoutNotify(v);
  if (Text* t = (page.*c.text).get()) t->text = NumberFormat::Format(static_cast<double>(v), "0.0");
}
}  // namespace

void AudioSettings_Master::Awake() {
  // The first live page stays registered; a second one does not replace it.
  if (!instance) instance = this;
}

void AudioSettings_Master::Start() {
  // The page's own values become the first part, so the load below has something valid to show
  // even if no stored settings arrive.
  for (const Channel& c : kChannels) audioSettings_Database.*c.field = this->*c.value;
  GetAudioSettingsDataNow = true;
}

void AudioSettings_Master::Update() {
  // The order lets one Update carry a load through: LoadStep raises the flag that ComponentsStep
  // consumes. SetSteps comes last and so works on values that are already loaded.
  LoadStep();
  ComponentsStep();
  RefreshStep();
  SetSteps();
}

void AudioSettings_Master::LoadStep() {
  if (!GetAudioSettingsDataNow) return;
  bool corrected = false;
  for (const Channel& c : kChannels) {
    float& stored = audioSettings_Database.*c.field;
    const float checked = CheckedVolume(stored);
    // A stored 1.7 becomes 1 and differs, so it counts as corrected. A NaN also counts, since it
    // compares unequal to the 1 that replaces it.
    corrected = corrected || checked != stored;
    stored = this->*c.value = checked;
    Show(c, *this);
  }
  // The hub gets the corrected part too, otherwise its copy would keep the bad values. No save is
  // requested here.
  if (corrected)
    if (Settings_Master* hub = Settings_Master::instance.get()) hub->audioSettings_Database = audioSettings_Database;
  GetAudioSettingsDataNow = false;
  AudioSettings_SetupComponentsNow = true;
}

// Each load replaces the listeners it added before rather than piling up another set.
void AudioSettings_Master::ComponentsStep() {
  if (!AudioSettings_SetupComponentsNow) return;
  for (const Channel& c : kChannels) {
    Slider* s = (this->*c.slider).get();
    if (!s) continue;
    s->onValueChanged.RemoveAllListeners();
    bool A::*request = c.request;
    // The listener holds a Ref and tests it, so a slider that outlives the page does not write to
    // a dead object. The new value is not used here; SetSteps reads it from the slider.
    s->onValueChanged.AddListener([self = Ref<AudioSettings_Master>(this), request](float) {
      if (self) self.get()->*request = true;
    });
    // The slider's row is its parent object, which is switched on once the slider has its
    // listener.
    if (Transform* parent = s->transform()->parent()) parent->gameObject()->SetActive(true);
  }
  AudioSettings_SetupComponentsNow = false;
}

void AudioSettings_Master::RefreshStep() {
  if (!AudioSettings_SetupNow) return;
  for (const Channel& c : kChannels) Show(c, *this);
  AudioSettings_SetupNow = false;
}

void AudioSettings_Master::SetSteps() {
  for (const Channel& c : kChannels) {
    if (!(this->*c.request)) continue;
    // Without a slider the current value is kept, and it is still stored and sent to the hub.
    if (Slider* s = (this->*c.slider).get()) this->*c.value = CheckedVolume(s->value);
    Show(c, *this);
    audioSettings_Database.*c.field = this->*c.value;
    this->*c.request = false;
    if (Settings_Master* hub = Settings_Master::instance.get()) {
      // The whole part is copied for each request. If two sliders changed in the same frame, the
      // second copy contains both changes.
      hub->audioSettings_Database = audioSettings_Database;
      hub->Fetch_AudioSettings = true;
      hub->SaveNewDataNow = true;
    }
  }
}

void AudioSettings_Master::Settings_AudioSettingsGo() {
  Settings_Master::OpenPage(Shared_Ui_Master::instance ? Shared_Ui_Master::instance->AudioSettingsMenu.get() : nullptr);
  // Asks the next Update to show the values again, whether or not a page object was found to open.
  AudioSettings_SetupNow = true;
}

}  // namespace velmora
