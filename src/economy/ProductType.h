/*
 * Tells used-up, permanent and recurring purchases apart, with explicit numeric values.
 */
#pragma once

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
