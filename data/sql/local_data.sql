-- Local prices: the user's own prices and installation times of articles.
-- Shipped empty; the program keeps one price per article and currency.
BEGIN;

CREATE TABLE ITEM_PRICES (
  ITEM_NR TEXT NOT NULL,
  CURRENCY TEXT NOT NULL,
  PRICE REAL,
  UNIQUE (ITEM_NR, CURRENCY)
);

CREATE TABLE ITEM_INST_TIMES (
  ITEM_NR TEXT NOT NULL UNIQUE,
  INST_TIME REAL
);

COMMIT;
