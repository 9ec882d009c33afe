#pragma once

#include <memory>
#include <string>

#include "Engine/Data/FieldCodec.h"
#include "Engine/Data/FieldInfo.h"
#include "Engine/Data/TypeBuilder.h"
#include "Game/App/LoadingTask.h"

namespace App {

// A configuration asset listing loading tasks in the order they run. Its list is one shared
// object, so the loader runs (and sees changes to) the pipeline's own list, not a copy.
class LoadingPipeline : public virtual Engine::Object {
public:
    const std::shared_ptr<LoadingTaskList>& LoadingTasks() const { return _loadingTasks; }

    static void Register(Engine::TypeBuilder<LoadingPipeline> type);

    // Registers a task-list member as a stored field written as a plain array of tasks.
    template <class T>
    static void TaskListField(Engine::TypeBuilder<T>& type, std::string name, std::shared_ptr<LoadingTaskList> T::*member) {
        auto self = type.SelfFunction();
        Engine::FieldInfo field;
        field.name = std::move(name);
        field.read = [self, member](void* p, const Engine::Json& value, Engine::ReadContext& context) {
            std::shared_ptr<LoadingTaskList>& list = self(p)->*member;
            if (!list) list = std::make_shared<LoadingTaskList>();
            Engine::FieldCodec<std::vector<std::shared_ptr<LoadingTask>>>::Read(*list, value, context);
        };
        field.write = [self, member](const void* p, Engine::WriteContext& context) {
            const std::shared_ptr<LoadingTaskList>& list = self(const_cast<void*>(p))->*member;
            if (!list) return Engine::Json::array();
            return Engine::FieldCodec<std::vector<std::shared_ptr<LoadingTask>>>::Write(*list, context);
        };
        type.Info().fields.push_back(std::move(field));
    }

private:
    std::shared_ptr<LoadingTaskList> _loadingTasks = std::make_shared<LoadingTaskList>();
};

} // namespace App
