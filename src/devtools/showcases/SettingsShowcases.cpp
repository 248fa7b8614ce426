#include "devtools/FormShowcase.h"
#include "progress/popup/BasicRuleUIForm.h"
#include "progress/popup/GameRuleUIForm.h"

namespace Main {
namespace {

const FormShowcase<GameRuleUIForm> GameRule;
const FormShowcase<BasicRuleUIForm> BasicRule;

}  // namespace
}  // namespace Main
