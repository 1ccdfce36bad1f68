-- The groups of the report designer's stored designs, by name (unique).
CREATE TABLE reg (
  regcod  INTEGER NOT NULL,
  regnom  VARCHAR(29) NOT NULL,
  CONSTRAINT pk_reg PRIMARY KEY (regcod)
);
CREATE UNIQUE INDEX ux_reg_regnom ON reg (regnom);
