/*
 * Shows menu and prompt, waits for a point or a key, and sends each to its own handler.
 */
#include "engine/prompts/ask_point.h"

#include "engine/machine/state_id.h"

namespace zk {

Next AskPoint(const Menu& menu, const PromptText& prompt, Action<Point> then, PointOptions options) {
    menu.Show();
    prompt.Show();
    const TGetPointArgs question{.options = options, .ownKeys = menu.Keys(), .returnAfterGlobalKey = true};
    return Ask(StateId::GetPoint, question, [menu, then](const TGetPointArgs& answer) {
        // The key is tested first, since `point` is no answer beside one.
        return answer.key ? menu.Handle(*answer.key) : then(answer.point);
    });
}

}  // namespace zk
