#include "menus/setting/ScaleSettingUI.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneReferences.h"
#include "screenkit/ScreenScale.h"

void ScaleSettingUI::BindReferences(Engine::SceneReferences& references) {
    references.Bind("_sfxText", _sfxText);
    references.Bind("_bgmText", _bgmText);
    references.Bind("_sfxToogle", _sfxToogle);
    references.Bind("_bgmToogle", _bgmToogle);
}

void ScaleSettingUI::Awake() {
    const float scale = ScreenScale::Current().large;
    for (Engine::Node* node : {_sfxText, _bgmText, _sfxToogle, _bgmToogle}) ScreenScale::Apply(node, scale);
}

BJ_REGISTER_COMPONENT(ScaleSettingUI);
