#pragma once
// The name of the template an object was made from (Util::Instantiate puts
// it on every copy it makes). The engine builds objects in code and cannot
// copy a live one, so Util::Clone makes the object again from this name.
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace LocalApplication {

class TemplateOrigin final : public engine::Component {
public:
    const std::string& templateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }

private:
    std::string templateName_;
};

}  // namespace LocalApplication
