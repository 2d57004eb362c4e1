#pragma once
// Walks a node tree in drawing order: a node before its children, siblings by draw order (lower
// first, ties in child order), inactive subtrees skipped, colours multiplied down the hierarchy.
#include "platform/Node.h"
#include "platform/render/Affine.h"
#include "platform/render/DrawContext.h"

namespace hexpop {

/// The node's local transform as Node applies it: scale, rotate, translate.
Affine localTransform(const Node& node);
/// The node's transform to world space, through all its ancestors.
Affine worldTransform(const Node& node);
/// The node's colour multiplied by every ancestor's.
Color inheritedColor(const Node& node);

/// Draws `root` and its active descendants; nothing when `root` itself is inactive.
void drawTree(const Node& root, DrawContext& context);

}  // namespace hexpop
