/*
 * Chains forms through their nodes with only the top held, so RemoveNode can take one out of the
 * middle without a search. TopDown copies the references, so unlinking during a walk of the result
 * is harmless.
 */
#include "SimpleFramework/ui/FormStack.h"

namespace SimpleFramework {

std::vector<Ref<IUIForm>> FormStack::TopDown() const {
    std::vector<Ref<IUIForm>> forms;
    for (const FormNode* node = tail; node; node = node->prev) forms.push_back(node->value);
    return forms;
}

void FormStack::AppendTail(FormNode& node) {
    node.prev = std::exchange(tail, &node);
    if (node.prev) node.prev->next = &node;
}

Ref<IUIForm> FormStack::RemoveNode(const FormNode& node) {
    if (node.prev) node.prev->next = node.next;
    if (node.next) node.next->prev = node.prev;
    if (tail == &node) tail = node.prev;
    return node.prev ? node.prev->value : nullptr;
}

}  // namespace SimpleFramework
