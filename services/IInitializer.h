#pragma once

namespace TarnFramework::Singleton {

// Something that is set up once after construction, by whoever hands it out first.
class IInitializer {
public:
    virtual ~IInitializer() = default;
    virtual bool HasInit() const = 0;
    virtual void SetHasInit(bool hasInit) = 0;
    virtual void Init() = 0;
};

}  // namespace TarnFramework::Singleton
