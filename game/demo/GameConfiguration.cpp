/*
 * Reads the settings file and copies its colour section onto the camera's ColorGrading. Start
 * finds the grading component and applies the file; Update repeats the read whenever
 * hasConfiguration is false, which is how the Home key and Reload ask for it. ReadFile must run
 * before LoadGraphics, which works from the parser it leaves behind.
 */
#include "game/demo/GameConfiguration.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/ColorGrading.h"
#include "game/demo/CarCamera.h"
#include "game/cars/configs/ConfigParser.h"

namespace velmora {
namespace {
constexpr const char* kSection = "GFX_COLOR";
}

VELMORA_COMPONENT(GameConfiguration);

GameConfiguration::GameConfiguration() = default;
// Defined here, where ConfigParser is a complete type, because the unique_ptr member cannot
// destroy the forward-declared type in the header.
GameConfiguration::~GameConfiguration() = default;

void GameConfiguration::Start() {
  ReadFile();
  GameObject* cam = camera.get();
  if (!cam) {
    if (CarCamera* c = CarCamera::instance.get()) cam = c->gameObject();
  }
  // The component is looked up only here, so a reload applies to the same grading even if the
  // camera field changes later.
  colorGrading = cam ? cam->GetComponent<ColorGrading>() : nullptr;
  LoadGraphics();
}

void GameConfiguration::Update() {
  Input* in = Input::current();
  if (in && in->keyboard().GetKeyDown("home")) hasConfiguration = false;
  if (hasConfiguration) return;
  ReadFile();
  LoadGraphics();
  // Set even if the file was missing or broken, so a failed read is not repeated on each frame.
  hasConfiguration = true;
}

void GameConfiguration::ReadFile() {
  try {
    parser = std::make_unique<ConfigParser>(kFile, kExtension);
  } catch (const ConfigParser::Error& e) {
    // A broken settings file leaves the grading as it is rather than stopping the game.
    Log::Warning("<<GAME_CONFIGURATOR>> ", e.what());
    // With no parser LoadGraphics returns at once, and the values applied earlier stay.
    parser.reset();
  }
}

void GameConfiguration::LoadGraphics() {
  if (!parser) return;
  if (!parser->Exist()) {
    Log::Warning("Config File '", parser->FullPath(), "' was not found, returning...");
    Log::Warning("<<GAME_CONFIGURATOR>> game.ini does not exist!");
    return;
  }
  ColorGrading* grading = colorGrading.get();
  if (!grading) return;
  // Only the value 1 enables the grading; other numbers switch it off.
  grading->SetEnabled(parser->ParseInt(kSection, "enabled", 1) == 1);
  grading->exposure = parser->ParseFloat(kSection, "exposure", 1.0f);
  grading->temperature = parser->ParseFloat(kSection, "temperature", 0.0f);
  grading->tint = parser->ParseFloat(kSection, "tint", 0.0f);
  grading->saturation = parser->ParseFloat(kSection, "saturation", 0.0f);
  Log::Info("<<GAME_CONFIGURATOR>>: [GRAPHICS] Ok! ");
}

}  // namespace velmora
