-- The user's choice of pay items for the financial record.
CREATE TABLE pff (
  codigo  INTEGER NOT NULL,
  procod  INTEGER NOT NULL,
  empcod  INTEGER,
  pronom  VARCHAR(40)
);
