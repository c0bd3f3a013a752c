#pragma once
// A small figure for the player's tests: a body, its back and ribbon
// locators (children 1 and 2) and a tag drawn from a second cell map.
// "walk" moves the body one unit right per frame, so its x reads the frame.
#include <memory>
#include <string>

#include "engine/anim/AnimDataReader.h"

namespace animtest {

inline const char* kFigure = R"({
  "fps": 30,
  "cellMaps": [
    {"name": "skin", "texture": "skin", "cells": [
      {"name": "body", "uv": [0, 0, 0.5, 1], "size": [2, 2]},
      {"name": "blink", "uv": [0.5, 0, 1, 1], "size": [1, 1], "pivot": [0, 0]}]},
    {"name": "extra", "texture": "extra", "cells": [
      {"name": "tag", "uv": [0, 0, 1, 1], "size": [1, 1]}]}
  ],
  "parts": [
    {"name": "body", "cell": "body", "position": [0, 1]},
    {"name": "back", "position": [0, 2]},
    {"name": "ribbon", "position": [1, 2]},
    {"name": "tag", "cellMap": "extra", "cell": "tag", "position": [3, 0.5], "alpha": 0.5}
  ],
  "animations": [
    {"name": "walk", "frames": [0, 9], "tracks": [
      {"part": "body", "position": [{"f": 0, "v": [0, 1]}, {"f": 9, "v": [9, 1]}]}]},
    {"name": "dive", "frames": [10, 13], "tracks": [
      {"part": "back", "position": [{"f": 10, "v": [0, 2], "step": true}, {"f": 12, "v": [0, 0]}]},
      {"part": "tag", "position": [{"f": 10, "v": [3, 0.5], "step": true}, {"f": 12, "v": [0, 0]}]},
      {"part": "body", "cell": [{"f": 10, "v": "body"}, {"f": 12, "v": "blink"}]}]},
    {"name": "nod", "frames": [0, 3], "tracks": [
      {"part": "body", "rotation": [{"f": 0, "v": 0}, {"f": 3, "v": 30}]}]}
  ]
})";

inline std::shared_ptr<const engine::AnimData> Figure() { return engine::AnimDataReader::Read(kFigure).data; }

enum Part { kBody = 0, kBack = 1, kRibbon = 2, kTag = 3 };
enum Clip { kWalk = 0, kDive = 1, kNod = 2 };

}  // namespace animtest
