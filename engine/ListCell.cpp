/*
 * Provides the factory for cells, which start without a row.
 */
#include "ListCell.h"

namespace engine {

Ptr<ListCell> ListCell::create() { return make<ListCell>(); }

}  // namespace engine
