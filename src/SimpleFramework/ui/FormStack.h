// One layer of open forms, from the bottom up.
#pragma once

#include <vector>

#include "SimpleFramework/common/Node.h"
#include "SimpleFramework/ui/IUIForm.h"

namespace SimpleFramework {

using FormNode = Node<Ref<IUIForm>>;

/// It links nodes and owns none.
class FormStack {
public:
    /// Empty when the stack is.
    Ref<IUIForm> Top() const { return tail ? tail->value : nullptr; }
    std::vector<Ref<IUIForm>> TopDown() const;

    void AppendTail(FormNode& node);
    /// Gives the form that lay directly below, if any.
    Ref<IUIForm> RemoveNode(const FormNode& node);

private:
    FormNode* tail = nullptr;
};

}  // namespace SimpleFramework
