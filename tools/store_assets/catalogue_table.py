"""The item catalogue as authored: 31 goods over six categories and tiers 1-5, then the 6 furniture rows.
Prices assume that one ordered box holds eight items at DefaultItemPrice each; TolerancePrice is at
least DefaultItemPrice + 1 so that restocker-priced slots (tolerance - 1) still sell at or above cost."""

# Category colours: one hue per category, so goods read apart on the shelves and on the cards.
CATEGORY_COLOUR = {
    "Snacks": (232, 134, 42),     # orange
    "Pantry": (196, 160, 92),     # wheat
    "Beverages": (47, 127, 216),  # blue
    "Fridge": (236, 240, 246),    # white (dairy)
    "Frozen": (122, 104, 214),    # violet
    "Household": (61, 170, 107),  # green
    "Furnitures": (184, 138, 85),  # cardboard
}

# name, category, default price, tolerance, tier, model shape, model size (w, h, d), description
GOODS = [
    ("Potato Chips", "Snacks", 1.79, 3.29, 1, "box", (0.18, 0.24, 0.07), "Crisp salted potato chips."),
    ("Chocolate Bar", "Snacks", 1.29, 2.59, 1, "box", (0.16, 0.03, 0.07), "Milk chocolate bar."),
    ("Butter Cookies", "Snacks", 2.29, 3.79, 1, "cylinder", (0.16, 0.07, 0.16), "A tin of butter cookies."),
    ("Salted Pretzels", "Snacks", 1.99, 3.39, 2, "box", (0.16, 0.22, 0.06), "Baked salted pretzels."),
    ("Gummy Bears", "Snacks", 1.59, 2.89, 2, "box", (0.14, 0.18, 0.05), "Fruit gummy bears."),
    ("Mixed Nuts", "Snacks", 4.49, 6.29, 3, "cylinder", (0.1, 0.12, 0.1), "Roasted mixed nuts."),
    ("Spaghetti", "Pantry", 1.19, 2.49, 1, "box", (0.08, 0.26, 0.04), "Durum wheat spaghetti."),
    ("Long Grain Rice", "Pantry", 2.49, 3.89, 1, "box", (0.14, 0.22, 0.07), "Long grain white rice."),
    ("Baked Beans", "Pantry", 0.99, 2.29, 1, "cylinder", (0.08, 0.11, 0.08), "Beans in tomato sauce."),
    ("Corn Flakes", "Pantry", 3.29, 4.79, 2, "box", (0.19, 0.28, 0.07), "Crunchy breakfast flakes."),
    ("Olive Oil", "Pantry", 6.49, 8.99, 3, "cylinder", (0.07, 0.28, 0.07), "Extra virgin olive oil."),
    ("Coffee Beans", "Pantry", 8.49, 11.49, 4, "box", (0.12, 0.2, 0.07), "Whole roasted coffee beans."),
    ("Still Water", "Beverages", 0.79, 1.99, 1, "cylinder", (0.07, 0.24, 0.07), "Still mineral water."),
    ("Cola", "Beverages", 1.29, 2.59, 1, "cylinder", (0.07, 0.13, 0.07), "Classic cola can."),
    ("Orange Juice", "Beverages", 2.49, 3.89, 2, "box", (0.09, 0.24, 0.09), "Fresh orange juice."),
    ("Iced Tea", "Beverages", 1.69, 2.99, 2, "cylinder", (0.07, 0.22, 0.07), "Lemon iced tea."),
    ("Energy Drink", "Beverages", 2.29, 3.79, 3, "cylinder", (0.06, 0.15, 0.06), "Energy drink can."),
    ("Whole Milk", "Fridge", 1.19, 2.49, 1, "box", (0.09, 0.22, 0.09), "Fresh whole milk."),
    ("Fruit Yogurt", "Fridge", 0.79, 1.99, 2, "cylinder", (0.08, 0.07, 0.08), "Strawberry fruit yogurt."),
    ("Cheddar Cheese", "Fridge", 3.79, 5.49, 2, "box", (0.14, 0.05, 0.09), "Mature cheddar cheese."),
    ("Salted Butter", "Fridge", 2.59, 3.99, 3, "box", (0.12, 0.05, 0.07), "Salted dairy butter."),
    ("Sliced Ham", "Fridge", 3.99, 5.79, 4, "box", (0.16, 0.03, 0.12), "Thin sliced cooked ham."),
    ("Vanilla Ice Cream", "Frozen", 3.29, 4.89, 2, "cylinder", (0.14, 0.12, 0.14), "Vanilla ice cream tub."),
    ("Frozen Pizza", "Frozen", 4.49, 6.39, 2, "box", (0.24, 0.04, 0.24), "Stone baked frozen pizza."),
    ("Frozen Peas", "Frozen", 1.69, 2.99, 3, "box", (0.16, 0.22, 0.05), "Garden peas, frozen."),
    ("Fish Fingers", "Frozen", 4.99, 6.99, 4, "box", (0.2, 0.05, 0.12), "Breaded fish fingers."),
    ("Frozen Fries", "Frozen", 2.89, 4.29, 5, "box", (0.18, 0.24, 0.06), "Oven crispy fries."),
    ("Toilet Paper", "Household", 3.49, 4.99, 3, "box", (0.22, 0.2, 0.22), "Soft toilet paper, 4 rolls."),
    ("Dish Soap", "Household", 1.99, 3.29, 3, "cylinder", (0.07, 0.22, 0.07), "Lemon dish soap."),
    ("Shampoo", "Household", 4.29, 5.99, 4, "cylinder", (0.07, 0.2, 0.07), "Herbal shampoo."),
    ("Laundry Powder", "Household", 8.99, 11.99, 5, "box", (0.22, 0.24, 0.1), "Laundry powder, 20 washes."),
]

# name, price, tier, crate kind (the crate template's name and its BigBoxDataHolder.myType), description
FURNITURE = [
    ("Shelf Unit", 99.99, 1, "Shelf-Single", "A four-level shelf for dry goods and drinks."),
    ("Fridge Unit", 149.99, 1, "Fridge", "Glass-door fridge for chilled goods and drinks."),
    ("Freezer Unit", 214.99, 2, "Freezer", "Chest freezer for frozen food."),
    ("Vending Machine", 175, 2, "VendingMachine04", "Sells drinks to customers on their way out."),
    ("Side Cashier", 214.99, 3, "SideCashier", "An employee who serves customers at a second till."),
    ("Restocker", 650, 4, "Restocker", "An employee who carries boxes to the shelves."),
]


def slug(name):
    return name.lower().replace(" ", "_").replace("-", "_")
