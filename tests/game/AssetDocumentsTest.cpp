#include <gtest/gtest.h>

#include "engine/core/Documents.h"
#include "engine/io/Assets.h"
#include "engine/reflect/Fields.h"
#include "support/EngineFixture.h"

using namespace velmora;

using AssetDocuments = EngineFixture;

// Every scene and template under assets/ must build without an unknown component, field,
// key, layer, template or reference.
TEST_F(AssetDocuments, EveryDocumentValidates) {
  int documents = 0;
  for (const std::string& path : Assets::List("", ".json")) {
    auto text = Assets::ReadText(path);
    auto j = reflect::Json::parse(*text, nullptr, false);
    if (!j.is_object() || !j.contains("objects")) continue;
    ++documents;
    DocumentReport r = Documents::Validate(path);
    for (const auto& e : r.errors) ADD_FAILURE() << e;
    engine->Step(1 / 60.f);
  }
  RecordProperty("documents", documents);
}
