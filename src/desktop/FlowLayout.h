#pragma once
// Lays a container's children out the way the form description asks: docked
// children (Align top, bottom, left, right, client) first, in the classic
// order, then the free ones in rows in creation order inside what is left:
// a label starts a row and the fields after it join it, spinners stick to
// their field, buttons and check boxes share rows while they fit, and any
// other control (images, grids, groups, radio groups, lists) takes a row of
// its own. Beside a client-aligned child the free ones take a strip at the
// bottom.
#include <QRect>

class TControlMirror;

// Places the children of parent inside client; returns the height the free
// children need (from client's top), so a scrolling host can grow.
int ArrangeChildren(TControlMirror& parent, const QRect& client);
