/*
 * Stores all four fields, `gender` included, although comparison ignores it.
 */
#include "rules/definition/UnitData.h"

#include "rules/definition/RecordJson.h"

namespace Main {

VANTOR_STORED_RECORD(UnitData, unitId, photoId, name, gender)

}  // namespace Main
