#include "app/boot/Boot.h"

namespace Main {

void Boot() {}

}  // namespace Main
