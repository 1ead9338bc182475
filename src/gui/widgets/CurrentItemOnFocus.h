// A list or tree that takes the focus tells assistive technology of its
// current item. Qt tells of the item first and of the view after it, and a
// screen reader then says only the view ("Contents tree") and not the topic
// the user is on.
#pragma once

class QAbstractItemView;

// From now on, each time `view` takes the focus its current item is told of
// again, after the view.
void TellCurrentItemOnFocus(QAbstractItemView* view);
