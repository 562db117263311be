#pragma once

#include "engine/runtime/Component.h"

namespace engine {

// Draws its object's whole subtree as one unit: among the graphics and groups
// around it the unit sorts by this `order`, and inside it the subtree's own
// graphics sort by theirs. A row of cards in a group stays together above (or
// below) the next row, whatever numbers the cards carry; raising the cards of
// one row by 11 still lifts them over the rest of their group.
//
//   row.AddComponent<engine::SortingGroup>().order = 2;   // above rows 0 and 1
//
// Hit tests follow the same order. See GameObject::BringToFront for lifting
// one object to the front of its group for a while.
class SortingGroup : public Component {
  public:
    int order = 0;
};

}  // namespace engine
