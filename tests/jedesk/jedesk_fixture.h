// jedesk's application in a desktop, registry and program folder of the
// test's own, with jedesk's texts and resources, the scriptable translation
// server served on a thread of the test and a responder for the boxes and
// dialogs.
#pragma once

#include "app/mainfrm/mainfrm.h"
#include "jedesk/jedesk_app.h"
#include "support/editor_app_test.h"

class JedeskTest : public EditorAppTest<CJedeskApp> {
protected:
    JedeskTest() : EditorAppTest(kJedeskUnderTest) {}
};
