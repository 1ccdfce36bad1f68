-- Accounting export layouts of an establishment.
CREATE TABLE cpo (
  cpoemp  INTEGER NOT NULL,
  cpocod  INTEGER NOT NULL,
  cponom  VARCHAR(60),
  CONSTRAINT pk_cpo PRIMARY KEY (cpoemp, cpocod)
);
