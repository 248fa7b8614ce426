#include "app/boot/Boot.h"

#include "app/boot/AppArchitecture.h"
#include "engine/scene/Template.h"

namespace Main {

void Boot() {
    Architecture::Install<AppArchitecture>();
    Template::Find("BootScene").Instantiate();
}

}  // namespace Main
