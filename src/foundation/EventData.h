/*
 * Gathers values of many kinds in one struct, so notices with different needs can share a single
 * payload type and with it a single map of listeners in the dispatcher.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

// The payload of the string-keyed notices of the ad and remote-configuration
// layer ("REWARD_LOADED", "REWARD_OPEN", "REWARD_CLOSED", "REMOTE_FEATCHED").
struct EventData {
  eng::Handle<eng::Transform> E_Transform;
  eng::Handle<eng::SceneObject> E_SceneObject;
  int E_Int = 0;
  eng::Vec3 E_Vector3;
  eng::Vec3 E_Vector3Rotation;
  std::string E_String;
  const eng::Sprite* E_Sprite = nullptr;  // owned by the sprite library
  bool E_Bool = false;
  std::vector<eng::Handle<eng::SceneObject>> E_ListGO;

  EventData() = default;
  // Here `rotation` comes after the sprite, unlike the field order. It has the same type as
  // `vector`, so swapping the two compiles without complaint. Members are initialised in
  // declaration order, whatever order this list has.
  EventData(eng::Handle<eng::Transform> transform, eng::Handle<eng::SceneObject> sceneObject, int value,
            eng::Vec3 vector, std::string text, const eng::Sprite* sprite, eng::Vec3 rotation, bool flag,
            std::vector<eng::Handle<eng::SceneObject>> list = {})
      : E_Transform(transform),
        E_SceneObject(sceneObject),
        E_Int(value),
        E_Vector3(vector),
        E_Vector3Rotation(rotation),
        E_String(std::move(text)),
        E_Sprite(sprite),
        E_Bool(flag),
        E_ListGO(std::move(list)) {}
};
