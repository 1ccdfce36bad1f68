-- Municipalities of the IBGE list: code, name and state.
CREATE TABLE cmu (
  cmucod  INTEGER NOT NULL,
  cmunom  VARCHAR(60) NOT NULL,
  cmuest  VARCHAR(2) DEFAULT '' NOT NULL,
  CONSTRAINT pk_cmu PRIMARY KEY (cmucod)
);

CREATE INDEX ix_cmu_cmunom ON cmu (cmunom);
