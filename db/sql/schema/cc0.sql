-- Cost-centre plans (models) and their accounts.
CREATE TABLE cc0 (
  cc0cod  INTEGER NOT NULL,
  cc0pco  INTEGER,
  cc0nom  VARCHAR(30),
  cc0mcc  VARCHAR(30),
  cc0niv  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cc0 PRIMARY KEY (cc0cod)
);
