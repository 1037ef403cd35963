#include "menu/shop/TabItemShop.h"

bool TabItemShop::NoticeActivate() { return false; }
