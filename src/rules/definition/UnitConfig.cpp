/*
 * Reads the tables of names and photos from configuration; a field absent from a row throws.
 */
#include "rules/definition/UnitConfig.h"

#include "rules/definition/RecordJson.h"

namespace Main {

VANTOR_CONFIG_RECORD(VirtualName, name, sex)
VANTOR_CONFIG_RECORD(NameConfig, names)
VANTOR_CONFIG_RECORD(VirtualAvatar, sprite, sex)
VANTOR_CONFIG_RECORD(PhotoConfig, photos)

}  // namespace Main
