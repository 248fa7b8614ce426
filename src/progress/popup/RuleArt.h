// The pieces with which the rules are explained: real cards, and rows that pair a picture with a sentence.
#pragma once

#include <initializer_list>

#include "app/form/Kit.h"

namespace Main::RuleArt {

/// Of a row, and of everything else that spans a page of rules.
inline constexpr float PageWidth = 880;

/// A card with its shadow. `face` is its key below card/, such as "Red_7".
Builder Card(Builder parent, std::string_view face, float scale);
/// Cards spread as in a hand.
Builder Fan(Builder parent, std::initializer_list<std::string_view> faces, float scale);
/// A tick or a cross.
Builder Verdict(Builder parent, bool isAllowed);

// Small scenes, each about 260 units square.
Builder TappedCard(Builder parent);
Builder TappedDrawPile(Builder parent);
Builder Trophy(Builder parent);

/// A strip with the text of a key on its right. Returns the empty place on its left, for the picture.
Builder Lesson(Builder parent, float y, float height, const std::string& key);

}  // namespace Main::RuleArt
